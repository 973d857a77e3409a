// SPDX-License-Identifier: GPL-3.0-or-later
// The extract file as the run time's sequential output under file number 75 gives
// it: opened once, one line per print, closed once.
//
// The lines go to a temporary file in the target's folder, which takes the
// target's name only at Close(): an unnamed one where the file system has them,
// else a named one beside the target. A file that is destroyed without Close(),
// because the run failed or was stopped, is removed, and an earlier extract stays
// as it was.
//
// The target is written only when it is a regular file or missing; a symbolic
// link is followed to the file it leads to, as the shell's ">" would, and the
// link stays. The new file keeps an earlier extract's permission bits (and, where
// the system allows it, its owner). When the folder takes no new file but the
// earlier extract can be written, the new extract is held in memory (a few
// hundred kB at most) and written over the earlier one at Close(), so a failed
// or stopped run leaves that as it was too; only a failure of that last write
// can leave it part old, part new.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <string>

#include "extract/errors.h"
#include "extract/replacement_gate.h"

struct stat;

namespace extract {

class ExtractFile {
 public:
  // Throws ExtractFileError naming the path and the reason.
  explicit ExtractFile(const QString& path);
  ExtractFile(const ExtractFile&) = delete;
  ExtractFile& operator=(const ExtractFile&) = delete;
  ~ExtractFile();

  // Writes the line in Windows-1252, then CR LF.
  void PrintLine(const QString& line);
  // Writes the fields joined by ",", the same way: the line's bytes are made
  // from its parts, with no text of the whole line in between.
  void PrintJoined(std::initializer_list<QStringView> fields);
  // Writes everything out and puts it in the earlier extract's place, which
  // `gate` (if any) may refuse at the last moment: false then, and the earlier
  // extract stays.
  bool Close(ReplacementGate* gate = nullptr);

  // True when the folder took no temporary file: the lines wait in memory, and
  // Close() writes them over the earlier extract.
  bool WritesInPlace() const { return how_ == How::InPlace; }

 private:
  enum class How { Unnamed, Named, InPlace };
  [[noreturn]] void FailTo(const char* what, int error) const;
  void Flush();
  void WriteOverInPlace();
  void OpenTemporary(bool target_exists);
  void KeepOwnerAndModeOf(const struct stat& earlier);
  void NameUnnamedFile();
  void Discard() noexcept;

  QString path_;        // as given; what messages name
  std::string target_;  // the file that is replaced: the path, or where its links lead
  std::string named_;   // the temporary file's name, while it has one
  int fd_ = -1;
  How how_ = How::Unnamed;
  QByteArray pending_;
  bool closed_ = false;
  bool replaced_ = false;  // what Close() said
};

}  // namespace extract
