// SPDX-License-Identifier: GPL-3.0-or-later
// OpenRecordset: which file it opens, with which password, and the count it
// returns, on logbooks written by our Jet writer and on an Access-made sample.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "jet/file_cache.h"
#include "logbook/logbook_db.h"
#include "logbook_fixture.h"
#include "test_support.h"

namespace {

using logbook::DatabaseError;
using logbook::PasswordRefusedError;
using logbook::RecordsetVariable;
using logbook_test::CommonSettings;
using logbook_test::ExpectFailure;
using logbook_test::FolderText;
using logbook_test::SmallLogbook;
using logbook_test::WriteLogbook;

// Calls Common::OpenRecordset as the program does, with its settings taken from globals. A
// CommonSettings object sets the folder, call sign and password; each call then forms the name
// "Rovudi Zoridi - <call sign>.mdb" in that folder, opens the file, puts a new recordset into the
// caller's variable and returns its row count. Most checks go through FirstCall, so the settings
// must exist before it runs. Tests may change a global midway, since the guard clears it at the
// end of the scope. One test needs no file, as it only classifies SQL text.
const QString kLookup = QStringLiteral("SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?");

// Row 101 carries the call that SmallLogbook was given as first_call, so the returned text tells
// which of several logbooks was opened. Reading the value as QString throws if the field holds
// another type.
QString FirstCall(RecordsetVariable& recordset) {
  Common::OpenRecordset(recordset, kLookup, QStringLiteral("101"));
  return std::get<QString>(recordset.Fields(QStringLiteral("Call")).Value());
}

// The three logbooks differ only in the call of row 101. The same variable is used throughout, so
// the change from K1ABC to VE3AAA can come only from the new CallSign.
TEST(OpenRecordset, OpensTheLogbookThatDataFolderAndCallSignNameAtEachCall) {
  test_support::TempDir dir;
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook("", "K1ABC"));
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7XY.mdb", SmallLogbook("", "VE3AAA"));
  WriteLogbook(dir.path(), "picked logbook.mdb", SmallLogbook("", "G0PIK"));
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QString());
  RecordsetVariable recordset;

  EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1ABC"));
  // Setting the global is all it takes: the path is formed anew at the next call and not kept from
  // the first one.
  Common::CallSign = QStringLiteral("QZ7XY");
  EXPECT_EQ(FirstCall(recordset), QStringLiteral("VE3AAA"));
  // A picked file whose name lacks the logbook form is never opened as such.
  Common::CallSign = QStringLiteral("logbook");
  ExpectFailure<DatabaseError>(
      [&] { FirstCall(recordset); },
      "\"" + (dir.path() / "Rovudi Zoridi - logbook.mdb").string() + "\" was not found");
}

// DataFolder is here the separator itself. The quote directly before "/Rovudi" in the expected
// message rules out a doubled slash at the start.
TEST(OpenRecordset, PutsOneSeparatorBetweenTheRootFolderAndTheFileName) {
  CommonSettings settings(QStringLiteral("/"), QStringLiteral("QZ0NONE"), QString());
  RecordsetVariable recordset;
  ExpectFailure<DatabaseError>([&] { FirstCall(recordset); },
                               "\"/Rovudi Zoridi - QZ0NONE.mdb\" was not found");
}

// A semicolon parts the settings of a connection string. Put in without quoting, this folder or
// this password would end early, and the rest would be read as a second Data Source.
TEST(OpenRecordset, FolderAndPasswordHoldingSemicolonsReachTheEngineWhole) {
  test_support::TempDir dir;
  const auto folder = dir.path() / "logs;Data Source=elsewhere;x";
  const std::string password = "pw;Data Source=/x";
  WriteLogbook(folder, "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook(password));
  CommonSettings settings(FolderText(folder), QStringLiteral("QZ7AB"), QString::fromStdString(password));
  RecordsetVariable recordset;
  EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1ABC"));
}

// The exact name wins even beside another spelling. Without it a single match in another case is
// taken, two are refused because nothing decides between them, and a longer name such as QZ7ABC or
// one ending in .bak is no match. The cases with two spellings need a file system that tells upper
// from lower case.
TEST(OpenRecordset, MatchesTheFileNameWithoutRegardToCaseOnlyWithoutAnExactMatch) {
  const struct {
    std::vector<std::pair<std::string, std::string>> files;  // name on disk, its first call
    std::string opened_call;                                 // empty: a failure
    std::string failure;
  } cases[] = {
      {{{"Rovudi Zoridi - QZ7AB.MDB", "K1UP"}}, "K1UP", ""},
      {{{"rovudi zoridi - qz7ab.Mdb", "K1LOW"}}, "K1LOW", ""},
      {{{"Rovudi Zoridi - QZ7AB.MDB", "K1UP"}, {"Rovudi Zoridi - QZ7AB.mdb", "K1EXACT"}}, "K1EXACT", ""},
      {{{"Rovudi Zoridi - QZ7AB.MDB", "K1UP"}, {"Rovudi Zoridi - QZ7AB.Mdb", "K1MIX"}},
       "",
       "2 files match it without regard to case"},
      {{{"Rovudi Zoridi - QZ7AB.mdb.bak", "K1BAK"}, {"Rovudi Zoridi - QZ7ABC.mdb", "K1ABC"}},
       "",
       "was not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front().first);
    // Each case gets an empty folder of its own, since a file left from the case before could
    // change which name matches.
    test_support::TempDir dir;
    for (const auto& [name, call] : c.files) WriteLogbook(dir.path(), name, SmallLogbook("", call));
    CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QString());
    RecordsetVariable recordset;
    if (c.opened_call.empty()) {
      ExpectFailure<DatabaseError>([&] { FirstCall(recordset); }, c.failure);
    } else {
      EXPECT_EQ(FirstCall(recordset), QString::fromStdString(c.opened_call));
    }
  }
  // Both names are listed when the match is ambiguous.
  test_support::TempDir dir;
  WriteLogbook(dir.path(), "ROVUDI ZORIDI - QZ7AB.MDB", SmallLogbook(""));
  WriteLogbook(dir.path(), "Rovudi Zoridi - qz7ab.mdb", SmallLogbook(""));
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QString());
  RecordsetVariable recordset;
  // This fragment runs on past the first name into the opening quote of the next, so the message
  // must list the upper-case name first. The order is thus fixed and does not hang on how the
  // folder happens to be read.
  ExpectFailure<DatabaseError>([&] { FirstCall(recordset); }, "ROVUDI ZORIDI - QZ7AB.MDB\", \"");
  ExpectFailure<DatabaseError>([&] { FirstCall(recordset); }, "Rovudi Zoridi - qz7ab.mdb\"");
}

// A logbook named "....MDB" among many files: the folder is read for the first
// query of a run, not for every one, and again only when the file has moved.
// Each read that finds the file leaves it remembered in the run's file cache.
TEST(OpenRecordset, ReadsACrowdedFolderOnlyWhenTheMatchedFileHasMoved) {
  test_support::TempDir dir;
  // The empty files only fill the folder. None of their names resembles a logbook, so they add to
  // the cost of a read but not to the matches.
  for (int i = 0; i < 300; ++i) std::ofstream(dir / ("QSL card " + std::to_string(i) + ".jpg"));
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7AB.MDB", SmallLogbook("", "K1UP"));
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7XY.MDB", SmallLogbook("", "VE3AAA"));
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QString());
  RecordsetVariable recordset;
  // The cache lasts as long as this object, and the counts below build on each other from here to
  // the end of the test.
  const logbook::RunFileCache run;
  // Counts the folder reads that found the file, so a lookup that finds nothing does not show in
  // it.
  const auto reads = [&] { return run.Cache().counters().names_found; };

  // Twenty queries for one file whose name differs in case from the expected one cost a single
  // read; the other nineteen use the remembered match.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1UP"));
  EXPECT_EQ(reads(), 1u);

  // Another logbook chosen: its own match, never the one remembered for the first.
  Common::CallSign = QStringLiteral("QZ7XY");
  EXPECT_EQ(FirstCall(recordset), QStringLiteral("VE3AAA"));
  Common::CallSign = QStringLiteral("QZ7AB");
  EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1UP"));
  // One read for QZ7XY and another on the way back to QZ7AB bring the count from 1 to 3, so the
  // earlier match is not reused after a change of logbook.
  EXPECT_EQ(reads(), 3u);

  // Replaced under another case: the failed open sends the layer to the folder once.
  std::filesystem::remove(dir / "Rovudi Zoridi - QZ7AB.MDB");
  WriteLogbook(dir.path(), "rovudi zoridi - qz7ab.Mdb", SmallLogbook("", "K1MOVED"));
  // Only the first of the five queries meets the stale name and reads the folder; the count goes
  // from 3 to 4 and stays there.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1MOVED"));
  EXPECT_EQ(reads(), 4u);

  // Renamed to the exact name: found without a look at the folder.
  std::filesystem::rename(dir / "rovudi zoridi - qz7ab.Mdb", dir / "Rovudi Zoridi - QZ7AB.mdb");
  // The remembered spelling is gone by now, yet the count stays at 4, because the exact name is
  // tried before the folder is read.
  EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1MOVED"));
  EXPECT_EQ(reads(), 4u);

  // With both spellings gone, a remembered match must not hide that the file is missing.
  std::filesystem::remove(dir / "Rovudi Zoridi - QZ7AB.mdb");
  ExpectFailure<DatabaseError>([&] { FirstCall(recordset); }, "was not found");
}

// The refused passwords differ from the right one in case, by being empty, and by lacking the last
// character. A logbook without a password opens with an empty one.
TEST(OpenRecordset, OpensOnlyWithTheLogbooksPassword) {
  test_support::TempDir dir;
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook("k3x9m2pq"));
  WriteLogbook(dir.path(), "Rovudi Zoridi - OPEN1.mdb", SmallLogbook(""));
  const struct {
    const char* call;
    const char* password;
    bool opens;
  } cases[] = {
      {"QZ7AB", "k3x9m2pq", true}, {"QZ7AB", "K3X9M2PQ", false}, {"QZ7AB", "", false},
      {"QZ7AB", "k3x9m2p", false}, {"OPEN1", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " with \"" + c.password + "\"");
    CommonSettings settings(FolderText(dir.path()), QString::fromUtf8(c.call), QString::fromUtf8(c.password));
    RecordsetVariable recordset;
    if (c.opens) {
      EXPECT_EQ(FirstCall(recordset), QStringLiteral("K1ABC"));
    } else {
      // The cases that fail all use QZ7AB, which is why that name can stand here as a constant.
      // The error type matters as well: a refused password is told apart from other database
      // errors.
      ExpectFailure<PasswordRefusedError>([&] { FirstCall(recordset); }, "Rovudi Zoridi - QZ7AB.mdb");
    }
  }
}

TEST(OpenRecordset, ReadsAnAccessMadeLogbookWithItsPassword) {
  test_support::TempDir dir;
  // The sample is copied because OpenRecordset takes no path; the file can be reached only under a
  // name of the logbook form.
  std::filesystem::copy_file(test_support::sample("mdbreader-V2000-with-password.mdb"),
                             dir / "Rovudi Zoridi - SAMPLE.mdb");
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("SAMPLE"), QStringLiteral("password"));
  RecordsetVariable recordset;
  EXPECT_EQ(Common::OpenRecordset(recordset, QStringLiteral("SELECT * FROM [Table1]")), 3);
  EXPECT_EQ(Common::OpenRecordset(recordset, QStringLiteral("SELECT [Data] FROM [Table1] WHERE [ID] = ?"),
                                  QStringLiteral("3")),
            1);
  EXPECT_EQ(std::get<QString>(recordset.Fields(QStringLiteral("Data")).Value()), QStringLiteral("Three"));
  // Differs from the right password by one capital letter. The earlier successful opens must not
  // let the next one through, so the new password has to be used at once.
  Common::SetDatabasePassword(QStringLiteral("Password"));
  ExpectFailure<PasswordRefusedError>(
      [&] { Common::OpenRecordset(recordset, QStringLiteral("SELECT * FROM Table1")); },
      "Rovudi Zoridi - SAMPLE.mdb");
}

TEST(OpenRecordset, ReturnsTheExactRowCount) {
  test_support::TempDir dir;
  WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook("k3x9m2pq"));
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QStringLiteral("k3x9m2pq"));
  // The uneven blanks around the comma and after FROM are part of the test, as is the table's name
  // before each column. The text ends after the equals sign, and each case adds the county's
  // number.
  const QString award = QStringLiteral(
      "SELECT [Book - Varlo - Pemdu].[QSO ID - 1] , [Book - Varlo - Pemdu].[QSO ID - 2] FROM  [Book - Varlo - Pemdu] "
      "WHERE [Book - Varlo - Pemdu].[COUNTY ID] = ");
  const struct {
    QString sql;
    std::optional<QString> parameter;
    std::int32_t count;
  } cases[] = {
      {award + QStringLiteral("4"), std::nullopt, 0},
      {award + QStringLiteral("3"), std::nullopt, 1},
      {kLookup, QStringLiteral("999"), 0},
      {kLookup, QStringLiteral("104"), 1},
      {QStringLiteral("SELECT [Call] FROM [QSO - Master] WHERE [Call] = ?"), QStringLiteral("N3QRP"), 2},
      {QStringLiteral("SELECT * FROM [QSO - Master]"), std::nullopt, 4},
      // An action word later in the text, or after a blank or a line break, makes
      // no action statement.
      {QStringLiteral("SELECT [Call] FROM [QSO - Master] WHERE [Comment] = 'INSERT'"), std::nullopt, 1},
      {QStringLiteral("SELECT [Call] FROM [QSO - Master] WHERE [Comment] = 'update'"), std::nullopt, 0},
      {QStringLiteral(" \r\n SELECT [Call] FROM [QSO - Master] WHERE [Call] = 'N3QRP'"), std::nullopt, 2},
  };
  // Uses the module's own recordset variable and opens it again for each case. The returned count
  // and RecordCount must agree, also for 0 rows, which is a normal result and not a failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.toStdString());
    EXPECT_EQ(Common::OpenRecordset(Common::QueryRecordset, c.sql, c.parameter), c.count);
    EXPECT_EQ(Common::QueryRecordset.RecordCount(), c.count);
  }
}

// The check looks at the very first characters, in either case, and skips nothing before them. So
// "insertion" counts as an action, while " UPDATE" with a leading blank does not.
TEST(OpenRecordset, TellsActionStatementsByTheirFirstWord) {
  const struct {
    const char* sql;
    bool action;
  } cases[] = {
      {"INSERT INTO [QSO - Master] VALUES (1)", true},
      {"delete FROM [QSO - Master]", true},
      {"UpDaTe [QSO - Master] SET [Call] = 'X'", true},
      {"insertion", true},  // the word, not a whole word, at the first character
      {"SELECT * FROM t WHERE c = 'DELETE'", false},
      {" UPDATE t SET c = 1", false},
      {"\nINSERT INTO t VALUES (1)", false},
      {"\tdelete from t", false},
      {"SELECT [Updated] FROM t", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(logbook::IsActionStatement(QString::fromUtf8(c.sql)), c.action) << c.sql;
  }
}

TEST(OpenRecordset, RunsAnActionStatementWhichTheReadOnlyEngineRefuses) {
  test_support::TempDir dir;
  const auto file = WriteLogbook(dir.path(), "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook(""));
  // The whole file is kept in memory so that the refused statement can be shown to have changed no
  // byte of it.
  const std::string before = test_support::read_file(file);
  CommonSettings settings(FolderText(dir.path()), QStringLiteral("QZ7AB"), QString());
  RecordsetVariable recordset;
  ExpectFailure<DatabaseError>(
      [&] {
        Common::OpenRecordset(recordset, QStringLiteral("delete FROM [QSO - Master] WHERE [QSO ID] = 101"));
      },
      "DELETE");
  EXPECT_EQ(test_support::read_file(file), before);
  // The variable already refers to the new recordset, which never opened.
  EXPECT_TRUE(recordset.RefersToRecordset());
  // Having a recordset and having an open one are two states: the variable refers to one, yet
  // asking it for a count fails.
  ExpectFailure<DatabaseError>([&] { recordset.RecordCount(); }, "not open");
}

}  // namespace
