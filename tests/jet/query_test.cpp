// SPDX-License-Identifier: GPL-3.0-or-later
// Queries over a small writer-made table that holds what the samples lack: empty
// text beside Null, zero beside Null, memos in all three forms, dates before 1899,
// exact currency, and text that differs only in case.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "jet/database.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "oracle_values.h"
#include "test_support.h"

namespace {

using jet::Value;
namespace jw = jetwriter;

// SQL statements run against one small database, and the rows, column names, chosen index or error
// text are compared with what was written into it. The fixture writes the file once for the whole
// suite, and the tests share it without changing it. Most go through run, which opens the file
// anew for each statement, or through ids and error_of, which reduce its outcome to a list of IDs
// or a message. The cursor and linked-table tests also open the database themselves, because there
// the lifetime or state of the Database object matters.
std::string long_text(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "Zoë and José worked the county line; ";
  // The cut counts bytes, not characters. The phrase takes 39 bytes in UTF-8, so 1500 leaves 18
  // bytes of a last copy and 9000 leaves 30, both ending between characters; a length that leaves
  // 3 or 13 would split the ë or the é.
  text.resize(length);
  return text;
}

// Suite-wide set-up spares each test from writing the file again. The path and directory are
// static for that reason, and a test that changed the file would affect the others.
class Query : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new test_support::TempDir;
    jw::Table table;
    table.name = "Contacts";
    table.columns = {{"ID", jw::Type::LongInteger, 0, true},
                     {"Name", jw::Type::Text, 20},
                     {"Note", jw::Type::Memo},
                     {"Score", jw::Type::Double},
                     {"Paid", jw::Type::Currency},
                     {"Seen", jw::Type::DateTime},
                     {"Flag", jw::Type::YesNo},
                     {"Small", jw::Type::Integer},
                     {"Tiny", jw::Type::Byte}};
    // Both index names are compared with Result::index_used in the tests below, so renaming one
    // here breaks them.
    table.indexes = {{"PrimaryKey", "ID", true, true}, {"BySmall", "Small", false, false, true}};
    const jw::Cell null = jw::Null{};
    // Tests pick rows by position as well as by ID, so keep this order. Currency counts
    // ten-thousandths: 123456 is 12.3456 and -50000 is -5. Small is -3 in two rows, so that one
    // key finds several. The É and é literals are split because the "C" or "c" after them would be
    // read as part of the hex escape.
    table.rows = {
        {std::int64_t{1}, std::string("Alice"), std::string("short"), 1.5, jw::Currency{123456},
         jw::date_time(2020, 1, 2, 3, 4, 5), true, std::int64_t{-3}, std::int64_t{250}},
        {std::int64_t{2}, std::string(""), null, 0.0, jw::Currency{0}, null, false, std::int64_t{0},
         std::int64_t{0}},
        {std::int64_t{3}, null, std::string(""), null, null, jw::DateTime{-1.25}, false, null, null},
        {std::int64_t{4},
         std::string("\xC3\x89"
                     "COLE"),
         long_text(1500), -2.25, jw::Currency{-50000}, jw::DateTime{-600000.5}, true, std::int64_t{-3},
         std::int64_t{1}},
        {std::int64_t{5},
         std::string("\xC3\xA9"
                     "cole"),
         long_text(9000), 1e300, jw::Currency{1}, null, true, std::int64_t{32767}, std::int64_t{255}},
    };
    jw::Description description;
    description.tables.push_back(std::move(table));
    description.linked_tables.push_back({"Archive", "C:\\Logs\\Archive 2019.mdb", "QSO - Master"});
    path_ = *directory_ / "contacts.mdb";
    jw::write_database(description, path_);
  }
  static void TearDownTestSuite() {
    delete directory_;
    directory_ = nullptr;
  }

  // The Database is gone when the caller gets the Result, so the rows must not depend on it. The
  // empty password does because the description sets none.
  static jet::Result run(const std::u16string& sql, std::optional<std::u16string> parameter = {}) {
    jet::Database database = jet::Database::open(path_, u"");
    return database.execute(sql, parameter);
  }
  static std::vector<std::int32_t> ids(const std::u16string& sql,
                                       std::optional<std::u16string> parameter = {}) {
    std::vector<std::int32_t> found;
    // The first selected column has to be a LongInteger, since std::get throws for any other type
    // or for Null. The IDs keep the order of the rows, and the tests compare that order too.
    for (const auto& row : run(sql, parameter).rows) found.push_back(std::get<std::int32_t>(row.at(0)));
    return found;
  }
  static std::string error_of(const std::u16string& sql, std::optional<std::u16string> parameter = {}) {
    try {
      run(sql, parameter);
    } catch (const jet::Error& error) {
      return error.what();
    }
    // A statement that unexpectedly succeeds yields this text, which then fails the caller's
    // comparison with the expected message.
    return "no error";
  }

  static inline test_support::TempDir* directory_ = nullptr;
  static inline std::filesystem::path path_;
};

TEST_F(Query, NullStaysDistinctFromEmptyTextAndZero) {
  const jet::Result result = run(u"SELECT Name, Note, Score, Paid, Seen, Flag, Small FROM Contacts");
  ASSERT_EQ(result.rows.size(), 5u);
  // Position 1 is the row with ID 2 and position 2 the one with ID 3; the numbers in brackets
  // after that follow the SELECT list, so 4 is Seen and 6 is Small.
  const auto& empty_row = result.rows[1];
  EXPECT_EQ(empty_row[0], Value(std::u16string()));
  EXPECT_TRUE(jet::is_null(empty_row[1]));
  EXPECT_EQ(empty_row[2], Value(0.0));
  EXPECT_EQ(empty_row[3], Value(jet::Currency{0}));
  EXPECT_TRUE(jet::is_null(empty_row[4]));
  EXPECT_EQ(empty_row[5], Value(false));
  EXPECT_EQ(empty_row[6], Value(std::int16_t{0}));
  const auto& null_row = result.rows[2];
  EXPECT_TRUE(jet::is_null(null_row[0]));
  EXPECT_EQ(null_row[1], Value(std::u16string()));
  EXPECT_TRUE(jet::is_null(null_row[2]));
  EXPECT_TRUE(jet::is_null(null_row[3]));
  EXPECT_TRUE(jet::is_null(null_row[6]));

  // mdb-reader tells Null from empty text too and has the last word on it.
  const auto dump = test_support::mdb_reader_dump(path_);
  const auto all = run(u"SELECT * FROM Contacts");
  const auto& rows = dump["tables"]["Contacts"]["rows"];
  // The size check has to be fatal, because the loop below uses the same row number for both
  // results.
  ASSERT_EQ(rows.size(), all.rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < all.columns.size(); ++c) {
      EXPECT_TRUE(jet_test::agrees_with_reader(all.rows[r][c], all.columns[c].type, rows[r][c]))
          << "row " << r << " column " << jet::to_utf8(all.columns[c].name) << ": "
          << jet_test::describe(all.rows[r][c]);
    }
  }
}

TEST_F(Query, ValuesOfEveryKind) {
  const jet::Result result = run(u"SELECT Note, Seen, Paid, Tiny, Score FROM Contacts WHERE ID = 4");
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0][0], Value(jet::from_utf8(long_text(1500))));  // one long-value row
  EXPECT_EQ(result.rows[0][1], Value(jet::DateTime{-600000.5}));         // long before 1899
  EXPECT_EQ(result.rows[0][2], Value(jet::Currency{-50000}));
  EXPECT_EQ(result.rows[0][3], Value(std::uint8_t{1}));
  EXPECT_EQ(run(u"SELECT Note FROM Contacts WHERE ID = 5").rows.at(0).at(0),
            Value(jet::from_utf8(long_text(9000))));
  EXPECT_EQ(run(u"SELECT Seen FROM Contacts WHERE ID = 3").rows.at(0).at(0), Value(jet::DateTime{-1.25}));
  EXPECT_EQ(run(u"SELECT Tiny FROM Contacts WHERE ID = 5").rows.at(0).at(0), Value(std::uint8_t{255}));
}

TEST_F(Query, ConditionsCompareAsTheColumnsType) {
  // Each entry lists the IDs to be found, in order. A value the column cannot hold finds nothing
  // and raises no error: 32768 is past the Integer range, Tiny = -6 must not wrap round to 250,
  // and 12.34561 must not be rounded to 12.3456. Score = 0 finds row 2 but not the Null in row 3,
  // and both 1 and -1 stand for true in Flag.
  const struct {
    std::u16string condition;
    std::vector<std::int32_t> ids;
  } cases[] = {
      {u"Name = 'alice'", {1}}, {u"Name = 'ALICE'", {1}},     {u"Name = '\u00e9cole'", {4, 5}},
      {u"Name = ''", {2}},  // the empty text, not the Null
      {u"Note = 'SHORT'", {1}}, {u"Small = -3", {1, 4}},      {u"Small = -3 AND Name = 'alice'", {1}},
      {u"Small = 32767", {5}},  {u"Small = 32768", {}},       {u"Tiny = 250", {1}},
      {u"Tiny = -6", {}},       {u"Paid = 12.3456", {1}},     {u"Paid = 12.34560", {1}},
      {u"Paid = 12.34561", {}}, {u"Paid = -5", {4}},          {u"Paid = 0.0001", {5}},
      {u"Score = 1.5", {1}},    {u"Score = 0", {2}},          {u"Score = -2.25", {4}},
      {u"Seen = -1.25", {3}},   {u"Flag = 1", {1, 4, 5}},     {u"Flag = -1", {1, 4, 5}},
      {u"Flag = 0", {2, 3}},    {u"ID = 2 AND Flag = 1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(jet::to_utf8(c.condition));
    EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE " + c.condition), c.ids);
  }
}

TEST_F(Query, AParameterIsComparedAsAValueOfItsColumn) {
  EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE Name = ?", u"aLiCe"), (std::vector<std::int32_t>{1}));
  // The quotes are part of the value: the whole string is compared with Name and matches no row,
  // where the same characters pasted into the SQL would change the condition.
  EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE Name = ?", u"x' OR '1'='1"), (std::vector<std::int32_t>{}));
  EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE Small = ?", u"-3"), (std::vector<std::int32_t>{1, 4}));
  EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE Paid = ?", u"12.3456"), (std::vector<std::int32_t>{1}));
  // Whole numbers as a program may write them.
  const struct {
    std::u16string value;
    std::vector<std::int32_t> ids;
  } whole[] = {
      {u" -3\t", {1, 4}},
      {u"-0003", {1, 4}},
      {u"-3e0", {1, 4}},
      {u"+32767", {5}},
      {u"0000000000000000000032767", {5}},
      {u"-30e-1", {1, 4}},
      {u"99999999999999999999", {}},
      {u"-32769", {}},
  };
  // White space around the number, a sign, leading zeros and an exponent are all accepted: -30e-1
  // is -30 divided by 10, so it finds the rows with -3. The last two values are proper numbers
  // outside the column's range, which gives no rows instead of an error.
  for (const auto& c : whole) {
    SCOPED_TRACE(jet::to_utf8(c.value));
    EXPECT_EQ(ids(u"SELECT ID FROM Contacts WHERE Small = ?", c.value), c.ids);
  }
  // These must raise an error instead of finding nothing: a lone sign, two signs, a space between
  // digits, empty text and a digit that is not ASCII.
  for (const std::u16string bad : {u"-", u"+-3", u"3 3", u"", u"\u0663"}) {
    SCOPED_TRACE(jet::to_utf8(bad));
    EXPECT_NE(error_of(u"SELECT ID FROM Contacts WHERE Small = ?", bad).find("is not a number"),
              std::string::npos);
  }
  // A valid start is not enough: the trailing "x" makes the whole value a mismatch, and the
  // message has to name the column.
  const std::string mismatch = error_of(u"SELECT ID FROM Contacts WHERE Score = ?", u"1.5x");
  EXPECT_NE(mismatch.find("Type mismatch"), std::string::npos) << mismatch;
  EXPECT_NE(mismatch.find("Score"), std::string::npos) << mismatch;
}

TEST_F(Query, ColumnsAreFoundWithoutRegardToCaseAndKeepTheirNames) {
  const jet::Result result = run(u"SELECT [contacts].[name], NAME, id FROM [CONTACTS] WHERE [Id] = 1");
  ASSERT_EQ(result.columns.size(), 3u);
  // The names come back as the table defines them, not as the statement spells them, and a column
  // selected twice appears twice.
  EXPECT_EQ(result.columns[0].name, u"Name");
  EXPECT_EQ(result.columns[1].name, u"Name");
  EXPECT_EQ(result.columns[2].name, u"ID");
  EXPECT_EQ(result.columns[2].type, jet::ColumnType::LongInteger);
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0][0], Value(std::u16string(u"Alice")));
  EXPECT_EQ(result.index_used, u"PrimaryKey");

  const jet::Result all = run(u"SELECT * FROM Contacts");
  ASSERT_EQ(all.columns.size(), 9u);
  EXPECT_EQ(all.columns.front().name, u"ID");
  EXPECT_EQ(all.columns.back().name, u"Tiny");
  // With no condition there is nothing to look up, so index_used stays empty.
  EXPECT_TRUE(all.index_used.empty());
}

TEST_F(Query, LookupsOnADescendingIndexComeInIndexOrder) {
  const jet::Result result = run(u"SELECT ID FROM Contacts WHERE Small = -3");
  EXPECT_EQ(result.index_used, u"BySmall");
  EXPECT_EQ(result.rows.size(), 2u);
  // An Integer column cannot hold 1.5, so the answer is empty and not a match with a rounded
  // value.
  EXPECT_TRUE(run(u"SELECT ID FROM Contacts WHERE Small = 1.5").rows.empty());
}

// A cursor owns its place: moved, it goes on from where it stood; counting
// ahead leaves it there; and it reads on after the Database that made it is gone.
TEST_F(Query, ACursorGoesOnFromWhereItStoodWhereverItIsMoved) {
  // Reads from the row after the current one to the end, so what it returns shows where the cursor
  // stood. The values vector is reused from row to row.
  const auto rest = [](jet::Cursor& cursor) {
    std::vector<std::int32_t> found;
    std::vector<Value> values;
    while (cursor.next()) {
      cursor.values(values);
      found.push_back(std::get<std::int32_t>(values.at(0)));
    }
    return found;
  };
  const std::u16string all = u"SELECT ID FROM Contacts";
  std::vector<std::int32_t> expected;
  {
    jet::Database database = jet::Database::open(path_, u"");
    jet::Cursor whole = database.query(all);
    expected = rest(whole);
  }
  ASSERT_EQ(expected.size(), 5u);
  // Needs the fatal size check above, as begin() + 2 would be invalid for a shorter list.
  const std::vector<std::int32_t> after_two(expected.begin() + 2, expected.end());

  // The optional lets the cursor be made inside the block and outlive the Database there; it also
  // allows the moved-from cursor to be destroyed at a chosen point.
  std::optional<jet::Cursor> opened;
  {
    jet::Database database = jet::Database::open(path_, u"");
    opened.emplace(database.query(all));
  }
  ASSERT_TRUE(opened->next());
  ASSERT_TRUE(opened->next());
  jet::Cursor moved = std::move(*opened);
  // Destroying the source before the next read shows that the moved cursor does not lean on it.
  opened.reset();
  // Two of the five rows have been read, so three lie ahead. The read further down must still
  // return these three.
  EXPECT_EQ(moved.count_ahead(), 3u);
  jet::Database database = jet::Database::open(path_, u"");
  // This cursor already has a query of its own, so the move assignment has to replace a live state
  // and not just fill an empty one.
  jet::Cursor assigned = database.query(u"SELECT ID FROM Contacts WHERE ID = 1");
  assigned = std::move(moved);
  EXPECT_EQ(rest(assigned), after_two);
  assigned = database.query(all);
  EXPECT_EQ(rest(assigned), expected);
}

TEST_F(Query, ErrorsNameWhatFailed) {
  const struct {
    std::u16string sql;
    std::optional<std::u16string> parameter;
    std::vector<std::string> fragments;
  } cases[] = {
      {u"SELECT ID FROM Nowhere", {}, {"no table", "Nowhere", "contacts.mdb"}},
      {u"SELECT Missing FROM Contacts", {}, {"no column", "Missing", "Contacts"}},
      {u"SELECT ID FROM Contacts WHERE Missing = 1", {}, {"no column", "Missing"}},
      {u"SELECT ID FROM Contacts WHERE ID = ?", {}, {"placeholder", "no parameter"}},
      {u"SELECT ID FROM Contacts WHERE ID = 1", u"1", {"no placeholder"}},
      {u"SELECT ID FROM Contacts WHERE ID = 'one'", {}, {"Type mismatch", "ID", "one"}},
      // Whichever comes first: the table, the parameter, the columns, each condition in turn.
      {u"SELECT Missing FROM Nowhere WHERE ID = ?", {}, {"no table", "Nowhere"}},
      {u"SELECT Missing FROM Contacts WHERE ID = ?", {}, {"no parameter"}},
      {u"SELECT Missing FROM Contacts WHERE Missing = 1", {}, {"no column 'Missing'"}},
      {u"SELECT ID FROM Contacts WHERE ID = 'one' AND Missing = 1", {}, {"Type mismatch"}},
      {u"SELECT ID FROM Contacts WHERE Missing = 1 AND ID = 'one'", {}, {"no column 'Missing'"}},
      {u"DELETE FROM Contacts", {}, {"DELETE"}},
      {u"UPDATE Contacts SET ID = 1", {}, {"UPDATE"}},
      {u"INSERT INTO Contacts VALUES (1)", {}, {"INSERT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(jet::to_utf8(c.sql));
    const std::string message = error_of(c.sql, c.parameter);
    // All fragments must occur in the message, in whatever order. A statement with several faults
    // lists those of the first one: an unknown table is reported before its missing parameter and
    // unknown column.
    for (const auto& fragment : c.fragments) EXPECT_NE(message.find(fragment), std::string::npos) << message;
    // The second call opens a new Database, so nothing kept from the first run may alter the
    // message.
    EXPECT_EQ(error_of(c.sql, c.parameter), message) << "the same once the statement is known";
  }
}

// A table the catalog lists as linked has its rows in another file: a query on
// it says so, and the table list leaves it out.
TEST_F(Query, ALinkedTableIsNamedWithTheFileItsDataIsIn) {
  // The whole text is compared. The name appears as the catalog spells it, although the query asks
  // for "archive", and the path is the one given to the writer in SetUpTestSuite.
  const std::string expected =
      "[Archive] is a linked table (its data is in C:\\Logs\\Archive 2019.mdb); linked tables are not "
      "supported";
  EXPECT_EQ(error_of(u"SELECT * FROM archive"), expected);
  jet::Database database = jet::Database::open(path_, u"");
  // Listing the tables first matters for the query below, which must give the same message as on a
  // freshly opened database.
  EXPECT_EQ(database.user_tables(), std::vector<std::u16string>{u"Contacts"});
  try {
    database.execute(u"SELECT [QSO ID] FROM [Archive]");  // with the catalog read whole
    ADD_FAILURE() << "a linked table was read";
  } catch (const jet::Error& error) {
    EXPECT_EQ(error.what(), expected);
  }
}

}  // namespace
