// SPDX-License-Identifier: GPL-3.0-or-later
// The file-open dialog of the database choice, with the members the choice sets
// and reads: DialogTitle, CancelError, Flags, Filter, ShowOpen and FileName.
// CommonDialog is the seam that tests answer; QtCommonDialog shows Qt's own
// (non-native) file dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace ui {

class CommonDialog {
 public:
  // The dialog returns only the name of a file that exists.
  static constexpr qint32 kFileMustExist = 0x1000;

  virtual ~CommonDialog() = default;

  QString DialogTitle;
  bool CancelError = false;
  qint32 Flags = 0;
  // "description|pattern;pattern;..." with "?" for one character and "*" for any.
  QString Filter;

  // Shows the modal dialog; returns when a file was chosen or the dialog was
  // cancelled (a cancel leaves FileName empty). With CancelError set a cancel
  // throws instead.
  virtual void ShowOpen() = 0;

  // The full path of the chosen file; empty when none was chosen.
  QString FileName;
};

// One file type of a filter: its description and its patterns.
struct FileType {
  QString description;
  QStringList patterns;
};

// Splits a filter "description|patterns|description|patterns" into file types;
// patterns are separated by ";" and may hold blanks.
QList<FileType> ParseFilter(const QString& filter);

// Whether `file_name` (without folder) matches one of the patterns, "?" standing
// for one character and "*" for any number, without regard to case.
bool MatchesPatterns(const QString& file_name, const QStringList& patterns);

class QtCommonDialog : public CommonDialog {
 public:
  explicit QtCommonDialog(QWidget* owner) : owner_(owner) {}
  void ShowOpen() override;

 private:
  QWidget* owner_;
};

}  // namespace ui
