// SPDX-License-Identifier: GPL-3.0-or-later
// Values written by the writer and read back by two independent readers:
// libmdb's mdb-export and the npm package mdb-reader. One table holds a row per
// case; each row fills one column and leaves the others Null, so every row also
// checks that Nulls read as Null.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "test_support.h"
#include "writer_test_helpers.h"

namespace {

using namespace jetwriter;
using nlohmann::json;
using writer_tests::exported_rows;

// Builds database descriptions in memory, writes them to a file in a fresh folder and, except in
// the last test, compares what outside tools read from it with values stated here. The first test
// is driven by cases(): row_of turns each Case into one row, and the position in that list ties
// together the case, the written row and both readers' rows. The other tests cover the catalog,
// generated rows over many pages, a long table definition and repeatable output. Exported rows
// begin with the header, so exported[i + 1] pairs with row i of the mdb-reader dump.
std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct Case {
  std::string what;
  // Has to be 1 or more: column 0 carries the row number, the checking loop skips it, and the
  // all-Null row uses 0 to mean that no column is filled.
  std::size_t column;  // position in kColumns
  Cell value;
  std::string exported;  // as mdb-export prints it (-0 NULL)
  json read;             // as mdb-reader gives it
};

const std::vector<Column> kColumns = {{"N", Type::LongInteger, 0, true},
                                      {"Long", Type::LongInteger},
                                      {"Int", Type::Integer},
                                      {"Tiny", Type::Byte},
                                      {"Flag", Type::YesNo},
                                      {"Real", Type::Double},
                                      {"Money", Type::Currency},
                                      {"When", Type::DateTime},
                                      {"Call", Type::Text, 20},
                                      {"Note", Type::Memo}};
// Starts at 1 because N sits at position 0, and follows the order of kColumns. A column added to
// one has to be added to the other at the same place, or cases would fill the wrong column.
enum : std::size_t { kLong = 1, kInt, kTiny, kFlag, kReal, kMoney, kWhen, kCall, kNote };

json date(const std::string& iso) { return json{{"date", iso}}; }
// Currency counts ten-thousandths and is compared as text, so all four decimals matter:
// Currency{15000} is "1.5000" and Currency{-1} is "-0.0001".
json money(const std::string& text) { return json{{"currency", text}}; }

std::vector<Case> cases() {
  const std::string cyrillic = repeat("Ж", 7000);  // 14,000 bytes uncompressed: a chain of pieces
  // The integer cases include the ends of each type's range. 1899-12-30 is day zero of Access
  // dates, so six in the morning on that day is a bare quarter of a day. The ASCII Memo cases grow
  // from 5 to 500 to 12,000 characters to reach the different ways of storing them, and the
  // 20-character Text exactly fills the column Call.
  return {
      {"Long zero", kLong, std::int64_t{0}, "0", 0},
      {"Long negative", kLong, std::int64_t{-1}, "-1", -1},
      {"Long smallest", kLong, std::int64_t{INT32_MIN}, "-2147483648", INT32_MIN},
      {"Long largest", kLong, std::int64_t{INT32_MAX}, "2147483647", INT32_MAX},
      {"Integer smallest", kInt, std::int64_t{-32768}, "-32768", -32768},
      {"Integer largest", kInt, std::int64_t{32767}, "32767", 32767},
      {"Byte largest", kTiny, std::int64_t{255}, "255", 255},
      {"Byte zero", kTiny, std::int64_t{0}, "0", 0},
      {"Yes", kFlag, true, "1", true},
      {"Double fraction", kReal, 14.2635, "14.2635", 14.2635},
      {"Double negative", kReal, -1e10, "-10000000000", -1e10},
      {"Currency fraction", kMoney, Currency{15000}, "1.5000", money("1.5000")},
      {"Currency negative", kMoney, Currency{-1}, "-0.0001", money("-0.0001")},
      {"Date only", kWhen, date_time(2020, 1, 5), "2020-01-05 00:00:00", date("2020-01-05T00:00:00.000Z")},
      {"Date and time", kWhen, date_time(2021, 6, 30, 13, 45, 10), "2021-06-30 13:45:10",
       date("2021-06-30T13:45:10.000Z")},
      {"Date at base", kWhen, date_time(1899, 12, 30, 6, 0, 0), "1899-12-30 06:00:00",
       date("1899-12-30T06:00:00.000Z")},
      {"Text empty", kCall, std::string(""), "NULL", ""},  // mdb-export cannot tell empty from Null
      {"Text lone space", kCall, std::string(" "), " ", " "},
      {"Text short (uncompressed)", kCall, std::string("ab"), "ab", "ab"},
      {"Text compressed", kCall, std::string("QZ7AB"), "QZ7AB", "QZ7AB"},
      {"Text comma and quote", kCall, std::string("W1A,\"B\""), "W1A,\"B\"", "W1A,\"B\""},
      {"Text beyond Latin-1", kCall, std::string("Ø€Ж中é"), "Ø€Ж中é", "Ø€Ж中é"},
      {"Text U+0100 among Latin-1", kCall, std::string("abĀcd"), "abĀcd", "abĀcd"},
      {"Text full length", kCall, repeat("x", 20), repeat("x", 20), repeat("x", 20)},
      {"Memo in the row", kNote, std::string("short"), "short", "short"},
      {"Memo empty", kNote, std::string(""), "NULL", ""},
      {"Memo on its own page", kNote, repeat("0123456789", 50), repeat("0123456789", 50),
       repeat("0123456789", 50)},
      {"Memo in pieces", kNote, repeat("abcdefghij", 1200), repeat("abcdefghij", 1200),
       repeat("abcdefghij", 1200)},
      {"Memo in pieces, UTF-16", kNote, cyrillic, cyrillic, cyrillic},
  };
}

Row row_of(std::size_t number, const Case& c) {
  Row row(kColumns.size(), Null{});
  row[0] = static_cast<std::int64_t>(number);
  // A Yes/No column cannot hold Null, so each row gives it a value. This comes before the case's
  // own value, which lets the "Yes" case overwrite it with true.
  row[kFlag] = false;
  row[c.column] = c.value;
  return row;
}

TEST(RoundTrip, EveryTypeAndEdgeValueReadsBackInBothReaders) {
  const std::vector<Case> all = cases();
  Description description;
  Table table;
  table.name = "Values";
  table.columns = kColumns;
  table.indexes = {{"PrimaryKey", "N", true}};
  for (std::size_t i = 0; i < all.size(); ++i) table.rows.push_back(row_of(i, all[i]));
  // One more row that fills no case column, numbered just after the last case.
  Row nulls(kColumns.size(), Null{});
  nulls[0] = std::int64_t{static_cast<std::int64_t>(all.size())};
  nulls[kFlag] = false;
  table.rows.push_back(nulls);
  description.tables.push_back(table);

  test_support::TempDir dir;
  const auto file = dir / "values.mdb";
  write_database(description, file);

  const auto exported = exported_rows(file, "Values");
  // The header and the all-Null row come on top of the cases: 29 cases make 31 exported rows here
  // and 30 in the dump below. Both checks stop the test before the loop can index past the end.
  ASSERT_EQ(exported.size(), all.size() + 2);
  const json dump = test_support::mdb_reader_dump(file);
  const json& rows = dump["tables"]["Values"]["rows"];
  ASSERT_EQ(rows.size(), all.size() + 1);

  for (std::size_t i = 0; i <= all.size(); ++i) {
    // For the final row, 0 never equals c, which starts at 1, so the branch that reads all[i] is
    // not entered with i one past the last case.
    const std::size_t column = i < all.size() ? all[i].column : 0;
    const std::string what = i < all.size() ? all[i].what : "all Null";
    for (std::size_t c = 1; c < kColumns.size(); ++c) {
      const std::string& got = exported[i + 1].at(c);
      const json& read = rows[i][c];
      if (c == column) {
        EXPECT_EQ(got, all[i].exported) << what << ": mdb-export, column " << kColumns[c].name;
        EXPECT_EQ(read, all[i].read) << what << ": mdb-reader, column " << kColumns[c].name;
      } else if (c == kFlag) {
        EXPECT_EQ(got, "0") << what;
        EXPECT_EQ(read, false) << what;
      } else {
        EXPECT_EQ(got, "NULL") << what << ": mdb-export, column " << kColumns[c].name;
        EXPECT_TRUE(read.is_null()) << what << ": mdb-reader, column " << kColumns[c].name << " is " << read;
      }
    }
  }
}

TEST(RoundTrip, CatalogListsEveryTableAndBothReadersAgree) {
  Description description;
  // The three tables differ on purpose: one has no variable-length column, one has an index but no
  // rows, and one has a name and a value outside ASCII.
  Table fixed_only{
      "Fixed only", {{"A", Type::LongInteger}, {"B", Type::Double}, {"C", Type::YesNo}}, {}, {}, {}, 0};
  fixed_only.rows = {{std::int64_t{7}, 2.5, true}, {Null{}, Null{}, false}};
  Table empty{"Empty", {{"K", Type::LongInteger}, {"T", Type::Text, 5}}, {{"PrimaryKey", "K", true}}, {}, {},
              0};
  Table accents{"Zählung Ω", {{"Wert", Type::Text, 10}}, {}, {{std::string("ä")}}, {}, 0};
  description.tables = {fixed_only, empty, accents};

  test_support::TempDir dir;
  const auto file = dir / "catalog.mdb";
  write_database(description, file);

  const auto tables = test_support::run_command({"mdb-tables", "-1", file.string()});
  // The expected text also fixes the order: tables are listed as they stand in the description,
  // not by name.
  EXPECT_EQ(tables.out, "Fixed only\nEmpty\nZählung Ω\n");
  const auto system = test_support::run_command({"mdb-tables", "-S", "-1", file.string()});
  EXPECT_EQ(system.out, "MSysObjects\nFixed only\nEmpty\nZählung Ω\n");
  const auto version = test_support::run_command({"mdb-ver", file.string()});
  EXPECT_EQ(version.out, "JET4\n");

  const json dump = test_support::mdb_reader_dump(file);
  std::vector<std::string> names;
  for (const auto& item : dump["tables"].items()) names.push_back(item.key());
  // Sorting keeps the comparison independent of the order in which the JSON object yields its
  // keys.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Empty", "Fixed only", "Zählung Ω"}));
  EXPECT_EQ(dump["tables"]["Fixed only"]["rows"], json::parse(R"([[7, 2.5, true], [null, null, false]])"));
  EXPECT_EQ(dump["tables"]["Empty"]["rowCount"], 0);
  EXPECT_EQ(dump["tables"]["Zählung Ω"]["rows"], json::parse(R"([["ä"]])"));

  const auto fixed = exported_rows(file, "Fixed only");
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(fixed[1], (writer_tests::CsvRow{"7", "2.5", "1"}));
  // The second row was given Null, Null and false; only the flag comes back as a value.
  EXPECT_EQ(fixed[2], (writer_tests::CsvRow{"NULL", "NULL", "0"}));
  const auto schema = test_support::run_command({"mdb-schema", file.string(), "postgres"});
  // The schema tool prints the names in lower case for this target, so column K shows up as "k".
  // Only the table Empty declares a primary key, which makes the match its own.
  EXPECT_NE(schema.out.find("PRIMARY KEY (\"k\")"), std::string::npos) << schema.out;
}

TEST(RoundTrip, HalfAMillionRowsAllReadBack) {
  constexpr std::size_t kRows = 500000;
  Description description;
  // The last member is the number of rows that generate supplies; tables that list their rows
  // directly leave it at 0.
  Table table{"Many", {{"K", Type::LongInteger}, {"V", Type::Text, 30}}, {{"PrimaryKey", "K", true}}, {}, {},
              kRows};
  table.generate = [](std::size_t i, Row& row) {
    // Keys run from -400000 to 599998 in steps of two, so they cross zero at row 200000. The cast
    // comes before the subtraction because an unsigned index would wrap for the first rows.
    row = {static_cast<std::int64_t>(i) * 2 - 400000, std::string("row ") + std::to_string(i)};
  };
  description.tables.push_back(table);
  test_support::TempDir dir;
  const auto file = dir / "many.mdb";
  write_database(description, file);

  EXPECT_EQ(test_support::run_command({"mdb-count", file.string(), "Many"}).out,
            std::to_string(kRows) + "\n");
  const auto rows = exported_rows(file, "Many");
  // Checked first, so the loop below can index every row after the header.
  ASSERT_EQ(rows.size(), kRows + 1);
  // libmdb scans the pages in usage-map order, which is the order they were written.
  for (std::size_t i = 0; i < kRows; ++i) {
    const std::string key = std::to_string(static_cast<std::int64_t>(i) * 2 - 400000);
    if (rows[i + 1][0] != key || rows[i + 1][1] != "row " + std::to_string(i)) {
      // Ends the test at the first wrong row; a single lost row would otherwise report a mismatch
      // for each row after it.
      FAIL() << "row " << i << " reads " << rows[i + 1][0] << "," << rows[i + 1][1];
    }
  }
}

TEST(RoundTrip, TablesOverManyPagesAndTinyRowsReadBackInBothReaders) {
  // Two wide rows a page: 1,200 rows take 600 data pages, more than an inline
  // usage map covers, so the table's pages are listed through bitmap pages.
  // Rows of three bytes fill pages up to the 255-row limit instead.
  const std::string wide = repeat("中", 255);
  // Each text holds 255 characters of two bytes, so a row carries 1,530 bytes of text. Two rows
  // take 3,060 bytes of a 4,096-byte page, and a third would need 4,590.
  Table spread{
      "Spread",
      {{"K", Type::LongInteger}, {"A", Type::Text, 255}, {"B", Type::Text, 255}, {"C", Type::Text, 255}},
      {{"PrimaryKey", "K", true}},
      {},
      {},
      1200};
  spread.generate = [&](std::size_t i, Row& row) { row = {static_cast<std::int64_t>(i), wide, wide, wide}; };
  // With at most 255 rows to a page, 1,000 rows need at least four pages, so the row limit is
  // reached more than once.
  Table tiny{"Tiny", {{"Flag", Type::YesNo}}, {}, {}, {}, 1000};
  // True at rows 0, 3, 6 and so on. The uneven pattern makes a lost or shifted row visible, which
  // a constant value would hide.
  tiny.generate = [](std::size_t i, Row& row) { row = {i % 3 == 0}; };
  Description description;
  description.tables = {spread, tiny};
  test_support::TempDir dir;
  const auto file = dir / "spread.mdb";
  write_database(description, file);

  const json dump = test_support::mdb_reader_dump(file);
  const json& spread_rows = dump["tables"]["Spread"]["rows"];
  ASSERT_EQ(spread_rows.size(), 1200u);
  for (std::size_t i = 0; i < 1200; ++i) {
    // ASSERT instead of EXPECT, so that one fault does not print hundreds of long rows.
    ASSERT_EQ(spread_rows[i], json::array({i, wide, wide, wide})) << "mdb-reader, row " << i;
  }
  const json& tiny_rows = dump["tables"]["Tiny"]["rows"];
  ASSERT_EQ(tiny_rows.size(), 1000u);
  for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(tiny_rows[i][0], i % 3 == 0) << "mdb-reader, row " << i;

  const auto exported = exported_rows(file, "Spread");
  ASSERT_EQ(exported.size(), 1201u);
  for (std::size_t i = 0; i < 1200; ++i) {
    ASSERT_EQ(exported[i + 1], (writer_tests::CsvRow{std::to_string(i), wide, wide, wide}))
        << "mdb-export, row " << i;
  }
  const auto tiny_exported = exported_rows(file, "Tiny");
  ASSERT_EQ(tiny_exported.size(), 1001u);
  for (std::size_t i = 0; i < 1000; ++i)
    ASSERT_EQ(tiny_exported[i + 1][0], i % 3 == 0 ? "1" : "0") << "mdb-export, row " << i;
}

TEST(RoundTrip, WideTableDefinitionContinuesOnMorePages) {
  // 200 columns with long names need a definition of about 19 KB, five pages.
  Table wide{"Wide", {}, {}, {}, {}, 0};
  Row first, second;
  for (int c = 0; c < 200; ++c) {
    wide.columns.push_back(
        {"Column number " + std::to_string(c) + " with a rather long name", Type::LongInteger});
    first.emplace_back(std::int64_t{c});
    // In the second row odd columns are Null and even ones hold -c - 1, so each stored number has
    // a Null next to it and a Null mark off by one column would show.
    if (c % 2)
      second.emplace_back(Null{});
    else
      second.emplace_back(std::int64_t{-c - 1});
  }
  // A text column after the 200 numbers, at position 200, checks that the end of the long
  // definition is read too.
  wide.columns.push_back({"Last text", Type::Text, 10});
  first.emplace_back(std::string("end"));
  second.emplace_back(Null{});
  // Indexes refer to columns by name, so they are set once the columns exist.
  wide.indexes = {{"PrimaryKey", wide.columns[0].name, true}, {"Second index", wide.columns[1].name}};
  wide.rows = {first, second};
  Description description;
  description.tables = {wide};
  test_support::TempDir dir;
  const auto file = dir / "wide.mdb";
  write_database(description, file);

  const auto exported = exported_rows(file, "Wide");
  ASSERT_EQ(exported.size(), 3u);
  EXPECT_EQ(exported[0].back(), "Last text");
  // Column 199 holds its own number in the first row and Null in the second, being odd. Column 198
  // holds -198 - 1 = -199 in the second row.
  EXPECT_EQ(exported[1][199], "199");
  EXPECT_EQ(exported[1][200], "end");
  EXPECT_EQ(exported[2][198], "-199");
  EXPECT_EQ(exported[2][199], "NULL");
  const json dump = test_support::mdb_reader_dump(file);
  const json& rows = dump["tables"]["Wide"]["rows"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][200], "end");
  EXPECT_EQ(rows[1][198], -199);
  EXPECT_TRUE(rows[1][199].is_null());
  const auto schema = test_support::run_command({"mdb-schema", file.string(), "postgres"});
  // As in the catalog test, the name is matched in lower case.
  EXPECT_NE(schema.out.find("PRIMARY KEY (\"column number 0 with a rather long name\")"), std::string::npos)
      << schema.out;
  EXPECT_NE(schema.out.find("second index"), std::string::npos) << schema.out;
}

TEST(RoundTrip, SameDescriptionGivesTheSameBytes) {
  // One description is built and then written twice, so a difference can only come from the
  // writing itself.
  const Description description = logbook_maker::make_logbook({"QZ7AB", "pw", 7, 3000, 900});
  test_support::TempDir dir;
  write_database(description, dir / "a.mdb");
  write_database(description, dir / "b.mdb");
  // Whole files are compared, so a clock time or random number that found its way into the output
  // would fail here, even if both readers still gave the same rows.
  EXPECT_EQ(test_support::read_file(dir / "a.mdb"), test_support::read_file(dir / "b.mdb"));
}

}  // namespace
