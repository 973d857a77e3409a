// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' main: one QApplication on Qt's offscreen platform for the
// whole process, destroyed before Qt's own globals at exit.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
