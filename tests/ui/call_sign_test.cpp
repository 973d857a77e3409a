// SPDX-License-Identifier: GPL-3.0-or-later
// The folder and call sign taken from the chosen file's name: positions of the
// last "/", " " and ".", and the 16-bit arithmetic with its failures.
#include "ui/call_sign.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* name;
  int separator, space, dot;
  const char* data_folder;
  const char* call_sign;
};

TEST(CallSign, NamesGiveTheirPositionsFolderAndCallSign) {
  const NameCase cases[] = {
      {"C:/Ham Radio/Logs/Rovudi Zoridi - QZ7AB.MDB", 18, 34, 40, "C:/Ham Radio/Logs/", "QZ7AB"},
      {"C:/Ham Radio/Logs/Rovudi Zoridi - QZ7AB.bak.MDB", 18, 34, 44, "C:/Ham Radio/Logs/", "QZ7AB.bak"},
      {"C:/Ham Radio/Logs/Rovudi Zoridi - .MDB", 18, 34, 35, "C:/Ham Radio/Logs/", ""},
      {"D:/LOGS/QZ7AB.MDB", 8, 0, 14, "D:/LOGS/", "D:/LOGS/QZ7AB"},
      {"C:/My Logs/QZ7AB.MDB", 11, 6, 17, "C:/My Logs/", "Logs/QZ7AB"},
      {"/home/op/Rovudi Zoridi - qz7ab.mdb", 9, 25, 31, "/home/op/", "qz7ab"},
      {"Rovudi Zoridi - QZ7AB.MDB", 0, 16, 22, "", "QZ7AB"},
  };
  for (const NameCase& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::LastPosition(name, QLatin1Char('/')), c.separator);
    EXPECT_EQ(ui::LastPosition(name, QLatin1Char(' ')), c.space);
    EXPECT_EQ(ui::LastPosition(name, QLatin1Char('.')), c.dot);
    EXPECT_EQ(ui::DataFolderOf(name), QString::fromUtf8(c.data_folder));
    EXPECT_EQ(ui::CallSignOf(name), QString::fromUtf8(c.call_sign));
  }
}

TEST(CallSign, NoDotAfterTheLastSpaceIsAFailureThatNamesTheFile) {
  for (const char* name :
       {"C:/Logs.old/Rovudi Zoridi - QZ7AB", "/logs/Rovudi Zoridi - QZ7AB", "/logs/a.b c"}) {
    SCOPED_TRACE(name);
    try {
      ui::CallSignOf(QString::fromUtf8(name));
      ADD_FAILURE() << "no failure";
    } catch (const ui::CallSignError& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
  // The sixth example: D = 8 before S = 28 gives the length -21.
  try {
    ui::CallSignOf(QStringLiteral("C:/Logs.old/Rovudi Zoridi - QZ7AB"));
    ADD_FAILURE() << "no failure";
  } catch (const ui::CallSignError& error) {
    EXPECT_NE(std::string(error.what()).find("-21"), std::string::npos) << error.what();
  }
}

TEST(CallSign, PositionsBeyond16BitsOverflow) {
  // A last "." at 32768 cannot be held; a last space at 32767 overflows in S + 1.
  const QString long_dot = QString(32767, QLatin1Char('a')) + QStringLiteral(".mdb");
  EXPECT_THROW(ui::CallSignOf(long_dot), ui::CallSignError);
  EXPECT_THROW(ui::DataFolderOf(QString(32767, QLatin1Char('a')) + QStringLiteral("/x")), ui::CallSignError);
  const QString space_at_limit = QString(32766, QLatin1Char('a')) + QStringLiteral(" ");
  EXPECT_THROW(ui::CallSignOf(space_at_limit), ui::CallSignError);
  // Just inside the limits the derivation still works.
  const QString fits = QString(32760, QLatin1Char('a')) + QStringLiteral(" QZ7.m");
  EXPECT_EQ(ui::CallSignOf(fits), QStringLiteral("QZ7"));
}

}  // namespace
