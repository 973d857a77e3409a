// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a benchmark run; see bench_run.h.
#include "bench_run.h"

#include <stdexcept>

#include "logbook/logbook_db.h"
#include "ui/common_dialog.h"

namespace bench {
namespace {

// The file-open dialog, answered with one file.
class ChosenFile : public ui::CommonDialog {
 public:
  explicit ChosenFile(QString file) : file_(std::move(file)) {}
  // Returns at once with the name already set, so ChooseDatabase gets its answer without waiting
  // for a user.
  void ShowOpen() override { FileName = file_; }

 private:
  QString file_;
};

}  // namespace

std::unique_ptr<ui::frmMain> WindowWithLogbook(const QString& logbook_file) {
  ui::Platform platform;
  // Set before the platform is moved into the window, which asks this dialog for the file in
  // ChooseDatabase.
  platform.dlgCommonDialog = std::make_unique<ChosenFile>(logbook_file);
  auto window = std::make_unique<ui::frmMain>(std::move(platform));
  window->show();
  window->ChooseDatabase();
  if (window->Endsw() != 0)
    throw std::runtime_error("the window refused the logbook " + logbook_file.toStdString());
  return window;
}

void UseLogbook(const QString& logbook_file, const QString& password) {
  // For "/tmp/Log QZ7AB.mdb" the positions are 4, 8 and 14, giving folder "/tmp/" and call sign
  // "QZ7AB". The name therefore needs a space before the call sign and a dot after it.
  const qsizetype slash = logbook_file.lastIndexOf(u'/');
  const qsizetype space = logbook_file.lastIndexOf(u' ');
  const qsizetype dot = logbook_file.lastIndexOf(u'.');
  Common::DataFolder = logbook_file.left(slash + 1);
  Common::CallSign = logbook_file.mid(space + 1, dot - space - 1);
  Common::SetDatabasePassword(password);
}

void RunSweep(extract::SweepDisplay& display) {
  extract::CountySweep sweep(display);
  sweep.ExtractCounties();
  // Only closing gives the extract its final name; if ExtractCounties throws, this is skipped and
  // the sweep's destructor discards the unfinished file.
  sweep.CloseExtractFile();
}

}  // namespace bench
