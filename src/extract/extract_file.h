// The extract file as the run time's sequential output under file number 75 gives
// it: opened once, one line per print, closed once.
//
// The lines go to a temporary file in the target's folder, which takes the
// target's name only at Close(). A file that is destroyed without Close(), because
// the run failed or was stopped, is removed, and an earlier extract stays as it was.
#pragma once

#include <QSaveFile>
#include <QString>
#include <stdexcept>

namespace extract {

class ExtractFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ExtractFile {
 public:
  // Throws ExtractFileError naming the path and the reason.
  explicit ExtractFile(const QString& path);
  ExtractFile(const ExtractFile&) = delete;
  ExtractFile& operator=(const ExtractFile&) = delete;

  // Writes the line in Windows-1252, then CR LF.
  void PrintLine(const QString& line);
  // Writes everything out and renames the file onto its path.
  void Close();

  const QString& Path() const { return path_; }

 private:
  [[noreturn]] void Fail(const char* what);

  QString path_;
  QSaveFile file_;
  bool closed_ = false;
};

}  // namespace extract
