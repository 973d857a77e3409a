// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run as a process of its own, with the file dialog and the keyring
// answered: for the tests that send it signals. Usage: answered_run LOGBOOK
// PASSWORD. Messages go to standard error; the exit status is the program's.
#include <QApplication>
#include <cstdio>

#include "ui/program.h"
#include "ui_test_support.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: answered_run LOGBOOK PASSWORD\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ui_test::Harness harness;
  harness.dialog->answers = {QString::fromLocal8Bit(argv[1])};
  harness.store->status = ui::PasswordStore::Status::Found;
  harness.store->password = QString::fromLocal8Bit(argv[2]);
  const int status = ui::RunProgram(*harness.window);
  for (const QString& message : harness.messages->shown) std::fprintf(stderr, "%s\n", qPrintable(message));
  return status;
}
