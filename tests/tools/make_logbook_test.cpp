// SPDX-License-Identifier: GPL-3.0-or-later
// make-logbook as a user runs it: realistic logbooks, exact files from a JSON
// description, the password from a file or standard input, and clear failures
// that leave no file behind.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "extract/version.h"
#include "test_support.h"

namespace {

using nlohmann::json;
using test_support::CommandResult;
using test_support::TempDir;

std::string tool() { return (test_support::build_dir() / "make-logbook").string(); }

CommandResult make_logbook(const std::vector<std::string>& args, const std::string& input = {}) {
  std::vector<std::string> argv{tool()};
  argv.insert(argv.end(), args.begin(), args.end());
  return test_support::run_command(argv, input);
}

void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(MakeLogbook, RealisticLogbookHoldsWhatTheSweepReads) {
  TempDir dir;
  write_text(dir / "pw", "k3v9x2ma\n");
  const auto run =
      make_logbook({"--out", (dir / "out").string(), "--call", "QZ7AB", "--qsos", "3000", "--credited",
                    "1200", "--seed", "5", "--password-file", (dir / "pw").string()});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto file = dir / "out" / "Rovudi Zoridi - QZ7AB.mdb";
  ASSERT_TRUE(std::filesystem::exists(file)) << run.out;
  const json dump = test_support::mdb_reader_dump(file);
  EXPECT_EQ(dump["password"], "k3v9x2ma");

  const json& master = dump["tables"]["QSO - Master"];
  ASSERT_EQ(master["rows"].size(), 3000u);
  std::size_t with_time = 0, long_comments = 0, null_names = 0;
  for (std::size_t i = 0; i < 3000; ++i) {
    const json& row = master["rows"][i];
    ASSERT_EQ(row[0], i + 1) << "QSO IDs number the contacts";
    ASSERT_TRUE(row[1].is_string() && row[2].is_object()) << "Call and Date are never Null, row " << i;
    if (row[2]["date"].get<std::string>().substr(11) != "00:00:00.000Z") ++with_time;
    if (row[11].is_string() && row[11].get<std::string>().size() > 64) ++long_comments;
    if (row[10].is_null()) ++null_names;
  }
  EXPECT_GT(with_time, 100u);
  EXPECT_LT(with_time, 1500u) << "most dates are midnight";
  EXPECT_GT(long_comments, 10u);
  EXPECT_GT(null_names, 10u);

  const json& award = dump["tables"]["Book - Varlo - Pemdu"]["rows"];
  std::set<std::int64_t> counties, credited;
  std::size_t all_null = 0;
  for (const json& row : award) {
    const auto county = row[0].get<std::int64_t>();
    EXPECT_TRUE(county >= 1 && county <= 3077);
    EXPECT_TRUE(counties.insert(county).second) << "county " << county << " twice";
    std::size_t slots = 0;
    for (int s = 1; s <= 5; ++s) {
      if (row[s].is_null()) continue;
      ++slots;
      const auto id = row[s].get<std::int64_t>();
      EXPECT_TRUE(id >= 1 && id <= 3000) << "QSO ID " << id << " has a contact";
      EXPECT_TRUE(credited.insert(id).second) << "QSO ID " << id << " credited twice";
    }
    if (slots == 0) ++all_null;
  }
  EXPECT_EQ(credited.size(), 1200u);
  EXPECT_GT(all_null, 0u) << "some counties have a row without credits";
  EXPECT_LT(counties.size(), 3077u) << "some counties have no row";
  EXPECT_GT(counties.size(), 2800u);
}

TEST(MakeLogbook, DefaultsSeedsAndPasswordFromStandardInput) {
  TempDir dir;
  const auto a = make_logbook({"--out", (dir / "a").string(), "--call", "QZ7AB", "--password-file", "-"},
                              "from-stdin\r\n");
  ASSERT_EQ(a.exit_status, 0) << a.err;
  const auto file_a = dir / "a" / "Rovudi Zoridi - QZ7AB.mdb";
  EXPECT_EQ(test_support::run_command({"mdb-count", file_a.string(), "QSO - Master"}).out, "20000\n");
  EXPECT_EQ(test_support::mdb_reader_dump(file_a, {"Book - Varlo - Pemdu"})["password"], "from-stdin");

  ASSERT_EQ(
      make_logbook({"--out=" + (dir / "b").string(), "--call", "QZ7AB", "--password-stdin"}, "from-stdin\n")
          .exit_status,
      0);
  ASSERT_EQ(make_logbook({"--out", (dir / "c").string(), "--call=QZ7AB", "--seed=2"}).exit_status, 0);
  const std::string bytes_a = test_support::read_file(file_a);
  EXPECT_EQ(bytes_a, test_support::read_file(dir / "b" / "Rovudi Zoridi - QZ7AB.mdb"))
      << "same options, same bytes";
  EXPECT_NE(bytes_a, test_support::read_file(dir / "c" / "Rovudi Zoridi - QZ7AB.mdb"));
}

constexpr const char* kFixture = R"({
  "password": "fixture1",
  "created": "2021-03-04 05:06:07",
  "tables": [
    { "name": "QSO - Master",
      "columns": [ {"name": "QSO ID", "type": "Long Integer", "required": true},
                   {"name": "Call", "type": "Text", "length": 20},
                   {"name": "Date", "type": "Date/Time"},
                   {"name": "Paid", "type": "Currency"},
                   {"name": "Note", "type": "Memo"} ],
      "indexes": [ {"name": "PrimaryKey", "column": "QSO ID", "primary": true},
                   {"name": "Date", "column": "Date"} ],
      "rows": [ [1, "W1A,B", "2020-01-05", "12.5", null],
                [2, "Зоя中", "2020-01-05 13:45:10", null, ""],
                [3, " ", "2020-02-29", "-0.0001", "a note"],
                [4, "", null, 7, null] ] },
    { "name": "Book - Varlo - Pemdu",
      "columns": [ {"name": "COUNTY ID", "type": "Long Integer"},
                   {"name": "QSO ID - 1", "type": "Long Integer"},
                   {"name": "QSO ID - 2", "type": "Long Integer"} ],
      "indexes": [ {"name": "County", "column": "COUNTY ID"} ],
      "rows": [ [5, 1, 99], [5, 2, null], [6, null, null] ] } ] }
)";

TEST(MakeLogbook, FromDescriptionWritesExactlyWhatItSays) {
  TempDir dir;
  write_text(dir / "fixture.json", kFixture);
  const auto out = dir / "fixture.mdb";
  const auto run = make_logbook({"--from", (dir / "fixture.json").string(), "--out", out.string()});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const json dump = test_support::mdb_reader_dump(out);
  EXPECT_EQ(dump["password"], "fixture1");
  EXPECT_EQ(dump["creationDate"], "2021-03-04T05:06:07.000Z");
  EXPECT_EQ(dump["tables"]["QSO - Master"]["rows"], json::parse(R"([
      [1, "W1A,B", {"date": "2020-01-05T00:00:00.000Z"}, {"currency": "12.5000"}, null],
      [2, "Зоя中", {"date": "2020-01-05T13:45:10.000Z"}, null, ""],
      [3, " ", {"date": "2020-02-29T00:00:00.000Z"}, {"currency": "-0.0001"}, "a note"],
      [4, "", null, {"currency": "7.0000"}, null]])"));
  EXPECT_EQ(dump["tables"]["Book - Varlo - Pemdu"]["rows"],
            json::parse("[[5, 1, 99], [5, 2, null], [6, null, null]]"));

  // A password file takes the place of the description's password.
  write_text(dir / "pw", "other");
  ASSERT_EQ(make_logbook({"--from", (dir / "fixture.json").string(), "--out", out.string(), "--password-file",
                          (dir / "pw").string()})
                .exit_status,
            0);
  EXPECT_EQ(test_support::mdb_reader_dump(out, {"Book - Varlo - Pemdu"})["password"], "other");
}

// Nine Text(255) values of characters beyond Latin-1: 4,590 bytes of text in one row.
std::string wide_row() {
  json columns = json::array();
  json row = json::array();
  std::string text;
  for (int i = 0; i < 255; ++i) text += "中";
  for (int c = 0; c < 9; ++c) {
    columns.push_back({{"name", "T" + std::to_string(c)}, {"type", "Text"}, {"length", 255}});
    row.push_back(text);
  }
  return json{{"tables", {{{"name", "T"}, {"columns", columns}, {"rows", {row}}}}}}.dump();
}

TEST(MakeLogbook, BadInputFailsClearlyAndLeavesNoFile) {
  const std::string columns =
      R"("columns": [{"name": "K", "type": "Long Integer"}, {"name": "T", "type": "Text", "length": 3}, {"name": "B", "type": "Byte"}])";
  auto table = [&](const std::string& rows, const std::string& extra = "") {
    return R"({"tables": [{"name": "T", )" + columns + extra + R"(, "rows": )" + rows + "}]}";
  };
  const std::string primary = R"(, "indexes": [{"name": "PrimaryKey", "column": "K", "primary": true}])";
  struct Case {
    const char* what;
    std::string description;
    std::string message;  // part of what make-logbook says
  };
  const Case cases[] = {
      {"unknown type", R"({"tables": [{"name": "T", "columns": [{"name": "K", "type": "Long Int"}]}]})",
       "column \"K\": unknown type \"Long Int\""},
      {"value too big for Byte", table("[[1, \"a\", 300]]"),
       "row 1, column \"B\": 300 does not fit (0..255)"},
      {"whole number expected", table("[[1.5, \"a\", 1]]"), "row 1, column \"K\": expects a whole number"},
      {"duplicate primary key", table("[[1, \"a\", 1], [2, \"b\", 1], [1, \"c\", 1]]", primary),
       "index \"PrimaryKey\": rows 1 and 3 have the same key"},
      {"Null primary key", table("[[null, \"a\", 1]]", primary), "a primary key cannot be Null"},
      {"text longer than its column", table("[[1, \"abcd\", 1]]"),
       "row 1, column \"T\": text of 4 characters is longer than the column's 3"},
      {"row of the wrong length", table("[[1, \"a\"]]"), "row 1: 2 values for 3 columns"},
      {"not a date",
       R"({"tables": [{"name": "T", "columns": [{"name": "D", "type": "Date/Time"}], "rows": [["2020-13-01"]]}]})",
       "not a valid date"},
      {"broken JSON", "{\n  \"tables\": [\n  oops ]\n}", "description line 3"},
      {"row longer than a page", wide_row(),
       "row 1: the row needs 4616 bytes, more than the 4080 a data page holds"},
      {"Null in a Yes/No column",
       R"({"tables": [{"name": "T", "columns": [{"name": "F", "type": "Yes/No"}], "rows": [[null]]}]})",
       "a Yes/No column cannot hold Null"},
      {"misspelt key", R"({"tabels": []})", "unknown key \"tabels\""},
      {"Decimal finer than its scale",
       R"({"tables": [{"name": "T", "columns": [{"name": "N", "type": "Decimal", "scale": 2}], "rows": [["1.005"]]}]})",
       "\"1.005\" has more than the column's 2 digits after the point"},
      {"Decimal longer than its precision",
       R"({"tables": [{"name": "T", "columns": [{"name": "N", "type": "Decimal", "precision": 3}], "rows": [[1000]]}]})",
       "more digits than the column's precision of 3"},
      {"Decimal precision past 28",
       R"({"tables": [{"name": "T", "columns": [{"name": "N", "type": "Decimal", "precision": 29}]}]})",
       "\"precision\" is not within 0..28"},
      {"no Replication ID",
       R"({"tables": [{"name": "T", "columns": [{"name": "G", "type": "Replication ID"}], "rows": [["{BC96303A}"]]}]})",
       "is not a Replication ID"},
      {"index on a missing column", table("[]", R"(, "indexes": [{"name": "X", "column": "Nope"}])"),
       "no column \"Nope\""},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_text(dir / "bad.json", c.description);
    const auto out = dir / "bad.mdb";
    const auto run = make_logbook({"--from", (dir / "bad.json").string(), "--out", out.string()});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no partial file";
  }

  // A file already at the path stays as it was.
  write_text(dir / "keep.mdb", "old");
  ASSERT_EQ(
      make_logbook({"--from", (dir / "bad.json").string(), "--out", (dir / "keep.mdb").string()}).exit_status,
      1);
  EXPECT_EQ(test_support::read_file(dir / "keep.mdb"), "old");
}

TEST(MakeLogbook, UsageErrorsExitWithStatusTwo) {
  TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {"--call", "QZ7AB"},
      {"--out", dir.path().string()},
      {"--out", dir.path().string(), "--call", "../QZ7AB"},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--qsos", "many"},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--frobnicate", "1"},
      {"--from", "x.json", "--out", "x.mdb", "--call", "QZ7AB"},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--password-stdin", "--password-file", "-"},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--password-stdin=x"},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--out", dir.path().string()},
      {"--out", dir.path().string(), "--call", "QZ7AB", "--seed"},
      {"--out", dir.path().string(), "QZ7AB"},
  };
  for (const auto& args : cases) {
    const auto run = make_logbook(args);
    EXPECT_EQ(run.exit_status, 2) << args.back() << ": " << run.err;
    EXPECT_EQ(run.err.rfind("make-logbook: ", 0), 0) << run.err;
    EXPECT_NE(run.err.find("\nTry 'make-logbook --help'.\n"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  const auto too_many =
      make_logbook({"--out", dir.path().string(), "--call", "QZ7AB", "--qsos", "100", "--credited", "200"});
  EXPECT_EQ(too_many.exit_status, 1);
  EXPECT_NE(too_many.err.find("cannot credit 200 contacts"), std::string::npos) << too_many.err;
  const auto help = make_logbook({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_NE(help.out.find("--password-stdin"), std::string::npos);
  const auto version = make_logbook({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out, std::string("make-logbook ") + extract::kProgramVersion + "\n");
}

}  // namespace
