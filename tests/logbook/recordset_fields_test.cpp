// SPDX-License-Identifier: GPL-3.0-or-later
// Reading fields after OpenRecordset: typed values with Null apart from empty text
// and zero, the replaced recordset out of reach, and failures that name the table,
// column or field.
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

#include "logbook/connection.h"
#include "logbook/logbook_db.h"
#include "logbook/recordset.h"
#include "logbook_fixture.h"
#include "test_support.h"

namespace {

using logbook::DatabaseError;
using logbook::FieldValue;
using logbook::RecordsetVariable;
using logbook_test::CommonSettings;
using logbook_test::ExpectFailure;
using logbook_test::FolderText;
using logbook_test::SmallLogbook;
using logbook_test::WriteLogbook;

// Reads field values from one password-protected logbook that is written afresh for each test.
// Tests of the program's own path open it through Common::OpenRecordset, which takes the settings
// from globals and replaces what recordset_ refers to; tests of the layer below build a connection
// string from file_ and open logbook::Recordset objects directly. In both cases a recordset must
// be open and on a row before a field can be read, and several tests check the error raised when
// it is not.
class RecordsetFields : public ::testing::Test {
 protected:
  RecordsetFields()
      : file_(WriteLogbook(dir_.path(), "Rovudi Zoridi - QZ7AB.mdb", SmallLogbook("k3x9m2pq"))),
        settings_(FolderText(dir_.path()), QStringLiteral("QZ7AB"), QStringLiteral("k3x9m2pq")) {}

  // Replaces whatever recordset_ held, and leaves the new recordset there for further checks. The
  // value comes from the first row, so the query must find at least one.
  FieldValue Read(const QString& sql, const QString& field) {
    Common::OpenRecordset(recordset_, sql);
    return recordset_.Fields(field).Value();
  }

  // The order of these members matters. They are built from top to bottom, so the folder exists
  // before the file is written into it, and destroyed from bottom to top, so the recordset is gone
  // before the folder.
  test_support::TempDir dir_;
  std::filesystem::path file_;
  CommonSettings settings_;
  RecordsetVariable recordset_;
};

TEST_F(RecordsetFields, NullIsNeitherEmptyTextNorZero) {
  const QString master = QStringLiteral("SELECT * FROM [QSO - Master] WHERE [QSO ID] = ");
  const QString award = QStringLiteral("SELECT * FROM [Book - Varlo - Pemdu] WHERE [COUNTY ID] = ");
  // The type of an expected value counts as much as the value: Power must come back as qint16 and
  // the QSO IDs as qint32, since a variant equals another only when both hold the same
  // alternative. A zero of the wrong width would fail.
  const struct {
    QString sql;
    const char* field;
    FieldValue expected;
  } cases[] = {
      {master + QStringLiteral("101"), "Comment", QStringLiteral("")},
      {master + QStringLiteral("102"), "Comment", logbook::Null{}},
      {master + QStringLiteral("101"), "Power", qint16{0}},
      {master + QStringLiteral("102"), "Power", logbook::Null{}},
      {master + QStringLiteral("104"), "Power", qint16{-7}},
      {master + QStringLiteral("101"), "Confirmed", false},
      {master + QStringLiteral("102"), "confirmed", true},  // names match without regard to case
      {master + QStringLiteral("102"), "Date",
       logbook::DateTime{jetwriter::date_time(2021, 5, 6, 12, 34, 56).days}},
      {award + QStringLiteral("1"), "QSO ID - 2", qint32{102}},
      {award + QStringLiteral("1"), "QSO ID - 3", logbook::Null{}},
  };
  // The last case leaves recordset_ on the row of county 1, and the check of the field's name
  // after the loop relies on that. A case added at the end must keep an award query last.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.toStdString() + " / " + c.field);
    const FieldValue value = Read(c.sql, QString::fromUtf8(c.field));
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(logbook::IsNull(value), logbook::IsNull(c.expected));
  }
  // A field found without regard to case keeps the name the table gives it.
  EXPECT_EQ(recordset_.Fields(QStringLiteral("qso id - 2")).Name(), QStringLiteral("QSO ID - 2"));
  // Empty text is not a null QString either, so no later test can mistake it.
  EXPECT_FALSE(std::get<QString>(Read(master + QStringLiteral("101"), QStringLiteral("Comment"))).isNull());
}

TEST_F(RecordsetFields, TheReplacedRecordsetCanNoLongerBeRead) {
  static_assert(
      !std::is_copy_constructible_v<RecordsetVariable> && !std::is_copy_assignable_v<RecordsetVariable>,
      "a copy of the variable would keep the old recordset readable");
  // A variable that has never been through OpenRecordset has its own message, distinct from that
  // of a recordset which failed to open.
  RecordsetVariable fresh;
  ExpectFailure<DatabaseError>([&] { fresh.Fields(QStringLiteral("Call")); }, "refers to no recordset");

  EXPECT_EQ(
      Read(QStringLiteral("SELECT [Call] FROM [QSO - Master] WHERE [QSO ID] = 101"), QStringLiteral("Call")),
      FieldValue(QStringLiteral("K1ABC")));
  // The row is the same and only the column differs, so a readable Call would have to come from
  // the recordset just replaced.
  Common::OpenRecordset(recordset_, QStringLiteral("SELECT [Date] FROM [QSO - Master] WHERE [QSO ID] = 101"));
  ExpectFailure<DatabaseError>([&] { recordset_.Fields(QStringLiteral("Call")); }, "no field \"Call\"");

  // A failed open leaves the new, unopened recordset in the variable.
  EXPECT_THROW(Common::OpenRecordset(recordset_, QStringLiteral("SELECT [Nope] FROM [QSO - Master]")),
               DatabaseError);
  // Date was readable in the recordset before the failed open. The failure here shows that the old
  // one was not put back.
  ExpectFailure<DatabaseError>([&] { recordset_.Fields(QStringLiteral("Date")); }, "field \"Date\"");
}

TEST_F(RecordsetFields, EachRecordsetsConnectionGoesWithIt) {
  // Counts this process's open descriptors through /proc, so it needs Linux. The descriptor used
  // for listing the folder may be counted too, but equally in both measurements, and the
  // comparison holds.
  const auto open_files = [] {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
  };
  Common::OpenRecordset(recordset_, QStringLiteral("SELECT * FROM [QSO - Master]"));
  // Measured after the first open, so that one live connection is part of the baseline. If
  // replaced recordsets kept theirs, twenty more opens would raise the number.
  const std::size_t with_one_recordset = open_files();
  for (int i = 0; i < 20; ++i)
    Common::OpenRecordset(recordset_, QStringLiteral("SELECT * FROM [QSO - Master]"));
  EXPECT_EQ(open_files(), with_one_recordset);
}

TEST_F(RecordsetFields, FailuresNameWhatFailed) {
  const QString lookup = QStringLiteral("SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?");
  const struct {
    QString sql;
    std::optional<QString> parameter;
    const char* field;  // read after a successful open; nullptr: the open fails
    const char* fragment;
  } cases[] = {
      {QStringLiteral("SELECT [Call] FROM [QSO - Mastr]"), std::nullopt, nullptr, "no table 'QSO - Mastr'"},
      {QStringLiteral("SELECT [Cal] FROM [QSO - Master]"), std::nullopt, nullptr, "no column 'Cal'"},
      {lookup, QStringLiteral("K1ABC"), nullptr, "QSO ID"},
      {lookup, std::nullopt, nullptr, "no parameter value"},
      {QStringLiteral("SELECT [Call] FROM [QSO - Master]"), QStringLiteral("101"), nullptr, "no placeholder"},
      {lookup, QStringLiteral("101"), "Band", "no field \"Band\""},
      {lookup, QStringLiteral("999"), "Call", "field \"Call\" cannot be read"},
  };
  // A case without a field name must fail while opening. The others must open first: a lookup of
  // 999 finds no row, which is no error until a field is read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.toStdString());
    if (!c.field) {
      ExpectFailure<DatabaseError>([&] { Common::OpenRecordset(recordset_, c.sql, c.parameter); },
                                   c.fragment);
    } else {
      Common::OpenRecordset(recordset_, c.sql, c.parameter);
      ExpectFailure<DatabaseError>([&] { recordset_.Fields(QString::fromUtf8(c.field)); }, c.fragment);
    }
  }
}

TEST_F(RecordsetFields, OpensOnlyCommandTextThroughTheJetProvider) {
  const QString sql = QStringLiteral("SELECT * FROM [QSO - Master]");
  const QString jet =
      logbook::ConnectionString(QString::fromStdU16String(file_.u16string()), u"k3x9m2pq").View().toString();
  logbook::Recordset other_provider;
  // Only the provider's name is exchanged. File and password stay right, so the refusal can come
  // from nothing else.
  QString ace = jet;
  ace.replace(QStringLiteral("Microsoft.Jet.OLEDB.4.0"), QStringLiteral("Microsoft.ACE.OLEDB.12.0"));
  ExpectFailure<DatabaseError>([&] { other_provider.Open(sql, ace); },
                               "\"Microsoft.ACE.OLEDB.12.0\" is not available");
  logbook::Recordset table_direct;
  // The same SQL and connection string open without trouble below, so the refusal is due to the
  // added arguments.
  ExpectFailure<DatabaseError>([&] { table_direct.Open(sql, jet, -1, -1, 2); }, "only command text");

  logbook::Recordset recordset;
  recordset.Open(sql, jet);
  EXPECT_EQ(recordset.RecordCount(), 4);
  // An open recordset cannot be used for a second query; the count of 4 just before shows that the
  // first open had worked.
  ExpectFailure<DatabaseError>([&] { recordset.Open(sql, jet); }, "already open");
}

// The recordset holds one row: MoveNext decodes the next, and the record count,
// asked for anywhere, counts the rows ahead without moving the current row.
TEST_F(RecordsetFields, MovesRowByRowAndCountsWithoutLosingItsPlace) {
  const QString jet =
      logbook::ConnectionString(QString::fromStdU16String(file_.u16string()), u"k3x9m2pq").View().toString();
  const QString sql = QStringLiteral("SELECT [QSO ID], [Call] FROM [QSO - Master]");
  const auto id = [](const logbook::Recordset& recordset) {
    return std::get<qint32>(recordset.CurrentRow()[0]);
  };

  logbook::Recordset walked;
  walked.Open(sql, jet);
  std::vector<qint32> ids;
  // Open already stands on the first row, so each row is read before the move. Calling MoveNext
  // first would lose 101.
  for (; !walked.Eof(); walked.MoveNext()) ids.push_back(id(walked));
  EXPECT_EQ(ids, (std::vector<qint32>{101, 102, 103, 104}));
  // The count still covers the whole result after the walk, although no row is left ahead.
  EXPECT_EQ(walked.RecordCount(), 4);
  ExpectFailure<DatabaseError>([&] { walked.MoveNext(); }, "moved past its last row");
  ExpectFailure<DatabaseError>([&] { walked.CurrentRow(); }, "moved past its last row");

  logbook::Recordset counted;
  counted.Open(sql, jet);
  // One row is behind the current one when the count is asked for. The total must include it,
  // giving 4 and not 3, and the current row must remain 102.
  counted.MoveNext();
  EXPECT_EQ(counted.RecordCount(), 4);
  EXPECT_EQ(id(counted), 102);
  EXPECT_EQ(std::get<QString>(counted.FieldNamed(QStringLiteral("Call")).Value()), QStringLiteral("W2XYZ"));
  counted.MoveNext();
  // Counting looked at rows 103 and 104 ahead of time. The next move must still deliver 103, not
  // skip to what follows the rows already seen.
  EXPECT_EQ(id(counted), 103);

  logbook::Recordset empty;
  empty.OpenWithParameter(QStringLiteral("SELECT [Call] FROM [QSO - Master] WHERE [QSO ID] = ?"), jet,
                          QStringLiteral("999"));
  // With no rows, Eof holds right after the open, so the loop form used above would not run even
  // once. Moving on regardless has its own message, apart from that for running past the last row.
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.RecordCount(), 0);
  ExpectFailure<DatabaseError>([&] { empty.MoveNext(); }, "has no rows");
}

}  // namespace
