// SPDX-License-Identifier: GPL-3.0-or-later
// logbook-query: whole tables of Access-made samples against mdb-export, and the
// CSV forms that mdb-export cannot show (Null against empty text, fractions of a
// second) on a logbook of our own.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "extract/version.h"
#include "logbook_fixture.h"
#include "test_support.h"

namespace {

using test_support::CommandResult;

using Rows = std::vector<test_support::CsvRecord>;

// Runs the logbook-query program as a child process and checks its exit status, standard output
// and standard error. Two tests hold whole tables against what mdb-export and mdb-reader make of
// the same file; the others write a small logbook into a temporary folder and compare exact text.
// Query builds the usual command line, while the tests of unusual command lines call run_command
// themselves. ParseCsv keeps whether a field was quoted, and the comparisons rest on that: it
// tells Null from empty text, and numbers from text.
Rows ParseCsv(const std::string& csv) { return test_support::parse_csv(csv); }

std::string Program() { return (test_support::build_dir() / "logbook-query").string(); }

// The password goes in on standard input as one line, and the option is passed even when the
// password is empty, so a file without one is sent a bare line break. The values in `more` follow
// the SQL, where the program takes the value of a "?" placeholder.
CommandResult Query(const std::filesystem::path& file, const std::string& sql, const std::string& password,
                    const std::vector<std::string>& more = {}) {
  std::vector<std::string> argv = {Program(), "--password-stdin", file.string(), sql};
  argv.insert(argv.end(), more.begin(), more.end());
  return test_support::run_command(argv, password + "\n");
}

TEST(LogbookQuery, PrintsWholeSampleTablesAsMdbExportDoes) {
  const struct {
    const char* file;
    const char* table;
    const char* password;
  } cases[] = {
      {"mdbreader-V2000-test.mdb", "Table1", ""},  // every common type
      {"mdbreader-V2003-with-password.mdb", "Table1", "password"},
      {"jettoobjects-password-database.mdb", "Products", "abcd1234"},
      {"jackcess-V2003-testUnicodeCompV2003.mdb", "Table", ""},  // compressed text
      {"jackcess-V2000-delTestV2000.mdb", "Table", ""},          // deleted rows
      {"jackcess-V2000-delColTestV2000.mdb", "Table1", ""},      // a deleted column
      {"jackcessencrypt-db-enc.mdb", "Table1", ""},              // encrypted pages
      {"mdbreader-V2000-creation-date.mdb", "Table1", ""},
      {"jackcess-V2000-compIndexTestV2000.mdb", "Table1", ""},  // 512 rows
  };
  // The brackets around the table name are needed because a name such as Table is also an SQL
  // word.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.table);
    const auto file = test_support::sample(c.file);
    const CommandResult ours = Query(file, std::string("SELECT * FROM [") + c.table + "]", c.password);
    const CommandResult oracle = test_support::mdb_export(file, c.table);
    // Both runs must succeed before their output is compared. A failed assertion leaves the whole
    // test, so the samples after it in the list are not tried.
    ASSERT_EQ(ours.exit_status, 0) << ours.err;
    ASSERT_EQ(oracle.exit_status, 0) << oracle.err;

    Rows expected = ParseCsv(oracle.out);
    Rows got = ParseCsv(ours.out);
    // mdb-export writes Null as NULL; our Null is an empty unquoted field.
    for (auto& row : got) {
      // The header row passes through here as well. Only an unquoted empty field changes; empty
      // text is written as "" with quotes and stays empty, so a mix-up of the two would show as a
      // difference.
      for (auto& cell : row) {
        if (!cell.quoted && cell.text.empty()) cell.text = "NULL";
      }
    }
    EXPECT_EQ(got, expected) << ours.out;
    // The first CSV record is the header, so a table of 512 rows parses to 513 records and must be
    // reported as 512.
    EXPECT_EQ(ours.err, "logbook-query: " + std::to_string(expected.size() - 1) + " rows\n");
  }
}

// Whether logbook-query's CSV field is what mdb-reader read (its JSON form is
// described in tests/oracle/dump-mdb.mjs) for a column of mdb-reader's `type`.
bool AgreesWithReader(const test_support::CsvField& ours, const std::string& type,
                      const nlohmann::json& theirs) {
  // Null is settled first, so that in the branches below an empty field can agree only with a
  // value that is really there.
  if (theirs.is_null()) return !ours.quoted && ours.text.empty();
  if (theirs.is_boolean()) return !ours.quoted && ours.text == (theirs.get<bool>() ? "1" : "0");
  // Compared as numbers and not as text, so that two spellings of one value, such as 5 and 5.0,
  // agree. There is no tolerance: the digits we print must read back to the same double.
  if (theirs.is_number())
    return !ours.quoted && std::strtod(ours.text.c_str(), nullptr) == theirs.get<double>();
  // Values without a JSON type of their own come as objects with one telling key. Asking a JSON
  // string for a key yields false, so plain strings fall through to the checks below.
  if (theirs.contains("currency")) return !ours.quoted && ours.text == theirs["currency"].get<std::string>();
  if (theirs.contains("hex")) return !ours.quoted && ours.text == "0x" + theirs["hex"].get<std::string>();
  if (theirs.contains("date")) {
    // "YYYY-MM-DDTHH:MM:SS.mmmZ" against "YYYY-MM-DD HH:MM:SS[.mmm]".
    std::string iso = theirs["date"].get<std::string>();
    std::string mine = ours.text;
    // Nineteen characters means no fraction was printed, so zero milliseconds are added:
    // 2021-05-06 12:34:56 becomes 2021-05-06T12:34:56.000Z once the T and the Z are in place.
    if (mine.size() == 19) mine += ".000";
    mine[10] = 'T';
    return ours.quoted && iso == mine + "Z";
  }
  if (!theirs.is_string()) return false;
  const std::string text = theirs.get<std::string>();
  // Such a value is a string in the JSON but an unquoted field in our CSV, so it must be caught
  // before the last line, which demands quotes.
  if (type == "numeric") {
    // mdb-reader keeps the scale's zeros as we do; compare the digits alone.
    return !ours.quoted && ours.text == text;
  }
  // Letter case and the enclosing braces are a matter of form here, so both are allowed to differ;
  // the digits are not. The cast to unsigned char is needed because tolower is undefined for
  // negative values.
  if (type == "repid") {
    std::string lower = ours.text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ours.quoted && (lower == text || lower == "{" + text + "}");
  }
  // The demand for quotes makes empty text agree with "" alone and not with the bare empty field
  // that stands for Null.
  return ours.quoted && ours.text == text;
}

// Every table of every Access-made sample, through logbook-query, against
// mdb-reader cell by cell.
TEST(LogbookQuery, PrintsEverySampleTableAsMdbReaderReadsIt) {
  // A sample that is not listed here is opened with an empty password, so a protected file added
  // to the folder needs an entry.
  const std::map<std::string, std::string> passwords = {{"mdbreader-V2000-with-password.mdb", "password"},
                                                        {"mdbreader-V2003-with-password.mdb", "password"},
                                                        {"jettoobjects-password-database.mdb", "abcd1234"}};
  std::size_t tables = 0, cells = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test_support::samples_dir() / "jet4")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const auto found = passwords.find(name);
    const std::string password = found == passwords.end() ? "" : found->second;
    const nlohmann::json dump = test_support::mdb_reader_dump(entry.path());
    for (const auto& [table, reader] : dump["tables"].items()) {
      SCOPED_TRACE(table);
      // Dates before 1899-12-30 with a time of day mdb-reader reads on a linear scale.
      const CommandResult ours = Query(entry.path(), "SELECT * FROM [" + table + "]", password);
      ASSERT_EQ(ours.exit_status, 0) << ours.err;
      const Rows got = ParseCsv(ours.out);
      // The extra record is our header. Equal counts also keep got[r + 1] within range for each r
      // in the loop below.
      ASSERT_EQ(got.size(), reader["rows"].size() + 1);
      ++tables;
      // Each of our rows pairs with a row of mdb-reader's that agrees in every
      // column, the one at the same place first: overflow rows may come in
      // another order.
      const nlohmann::json& rows = reader["rows"];
      // Both arguments count data rows from zero, and the lambda itself steps over our header. Row
      // 0 of mdb-reader's is therefore compared with got[1].
      const auto agrees = [&](std::size_t ours_at, std::size_t theirs_at) {
        const nlohmann::json& row = rows[theirs_at];
        if (got[ours_at + 1].size() != row.size()) return false;
        for (std::size_t c = 0; c < row.size(); ++c) {
          // Dates in this form sort as text in the order of time, so a plain string comparison
          // finds the early ones: 1850-01-01 is passed over, while 1899-12-30 00:00:00 is still
          // compared.
          if (row[c].contains("date") && got[ours_at + 1][c].text < "1899-12-30") continue;
          if (!AgreesWithReader(got[ours_at + 1][c], reader["columns"][c]["type"].get<std::string>(), row[c]))
            return false;
        }
        return true;
      };
      // Marks the rows of mdb-reader's that are already paired, so that the search for a row out
      // of place passes over them.
      std::vector<bool> used(rows.size(), false);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        // One past the last row stands for "no match yet". The search loop tests for the same
        // value and so stops at the first row that agrees.
        std::size_t match = rows.size();
        if (agrees(r, r)) {
          match = r;
        } else {
          for (std::size_t j = 0; j < rows.size() && match == rows.size(); ++j) {
            if (!used[j] && agrees(r, j)) match = j;
          }
        }
        // One unpaired row is enough to report. The break leaves this table alone, and the loop
        // goes on with the next one; the row's text is cut at 300 characters to keep the message
        // readable.
        if (match == rows.size()) {
          std::string line;
          for (const auto& field : got[r + 1]) line += field.text + ",";
          ADD_FAILURE() << "row " << r << " (" << line.substr(0, 300)
                        << ") has no equal in mdb-reader's rows";
          break;
        }
        used[match] = true;
        cells += rows[match].size();
      }
    }
  }
  // A sample folder that is empty or half filled would pass all the loops without comparing much.
  // These lower bounds turn that into a failure.
  EXPECT_GE(tables, 70u) << "every sample table was read";
  EXPECT_GE(cells, 3000u);
}

TEST(LogbookQuery, TellsNullFromEmptyTextAndWritesFractionsOfASecond) {
  test_support::TempDir dir;
  const auto file =
      logbook_test::WriteLogbook(dir.path(), "any name.mdb", logbook_test::SmallLogbook("k3x9m2pq"));
  const CommandResult result = Query(file,
                                     "SELECT [QSO ID], [Date], [Comment], [Power], [Confirmed] FROM "
                                     "[QSO - Master]",
                                     "k3x9m2pq");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  // Row 102 has Null in Comment and in Power, hence two bare commas in a row, while row 101 shows
  // empty text as "" and a zero as 0. The fraction appears only where there is one: half a second
  // in row 104 is written as .500. Quotes inside a text are doubled.
  EXPECT_EQ(result.out,
            "QSO ID,Date,Comment,Power,Confirmed\n"
            "101,\"2021-03-04 00:00:00\",\"\",0,0\n"
            "102,\"2021-05-06 12:34:56\",,,1\n"
            "103,\"2022-01-02 00:00:00\",\"INSERT\",5,0\n"
            "104,\"2022-01-03 00:00:00.500\",\"say \"\"hi\"\", ok\",-7,0\n");
  EXPECT_EQ(result.err, "logbook-query: 4 rows\n");

  // The parameter arrives as text although QSO ID holds numbers, so a hit on row 102 shows that
  // the value is matched as a number.
  const CommandResult lookup =
      Query(file, "SELECT [Call] FROM [QSO - Master] WHERE [QSO ID] = ?", "k3x9m2pq", {"102"});
  EXPECT_EQ(lookup.out, "Call\n\"W2XYZ\"\n");
  EXPECT_EQ(lookup.err, "logbook-query: 1 rows\n");
}

TEST(LogbookQuery, FailsWithExitStatusOneAndTheReason) {
  test_support::TempDir dir;
  const auto file = logbook_test::WriteLogbook(dir.path(), "log.mdb", logbook_test::SmallLogbook("k3x9m2pq"));
  const std::string select = "SELECT [Call] FROM [QSO - Master]";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string fragment;
  } cases[] = {
      {{file.string(), select}, "", "protected by a password"},
      {{"--password-stdin", file.string(), select}, "wrong\n", "Wrong password"},
      {{"--password-stdin", (dir / "missing.mdb").string(), select}, "k3x9m2pq\n", "was not found"},
      {{"--password-stdin", file.string(), "SELECT [Nope] FROM [QSO - Master]"},
       "k3x9m2pq\n",
       "no column 'Nope'"},
  };
  // Standard output must stay empty on failure, so that a caller who redirects it is not left with
  // a header or part of a table. The reason goes to standard error behind the program's name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragment);
    std::vector<std::string> argv = {Program()};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandResult result = test_support::run_command(argv, c.input);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("logbook-query: ", 0), 0) << result.err;
    EXPECT_NE(result.err.find(c.fragment), std::string::npos) << result.err;
  }
}

// Options only before FILE: after it every argument is a value, "--" and "-x"
// included; a mistake in the command line is status 2 and a line that points to
// --help.
TEST(LogbookQuery, TakesEveryArgumentAfterTheFileAsItIs) {
  test_support::TempDir dir;
  const auto file = logbook_test::WriteLogbook(dir.path(), "log.mdb", logbook_test::SmallLogbook(""));
  const std::string by_call = "SELECT [QSO ID] FROM [QSO - Master] WHERE [Call] = ?";
  // None of these values is a call in the logbook. A header with 0 rows therefore shows that the
  // value was looked up, and not acted on as an option.
  for (const std::string value : {"--", "-x", "--password-stdin", "--help"}) {
    SCOPED_TRACE(value);
    const CommandResult run = test_support::run_command({Program(), file.string(), by_call, value});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, "QSO ID\n");
    EXPECT_EQ(run.err, "logbook-query: 0 rows\n");
  }
  // Before FILE, "--" ends the options and is dropped; were it taken as the file's name, the
  // lookup of 101 would fail.
  const CommandResult ended = test_support::run_command(
      {Program(), "--", file.string(), "SELECT [QSO ID] FROM [QSO - Master] WHERE [QSO ID] = ?", "101"});
  EXPECT_EQ(ended.out, "QSO ID\n101\n") << ended.err;

  const struct {
    std::vector<std::string> arguments;
    std::string fragment;
  } usage[] = {
      {{}, "got 0 arguments"},
      // Never a password on the command line: a fourth argument is refused.
      {{file.string(), by_call, "1", "secret"}, "at most one PARAMETER"},
      {{"--password", "secret", file.string(), by_call}, "unknown option '--password'"},
      {{"--password-stdin=yes", file.string(), by_call}, "--password-stdin takes no value"},
  };
  // These runs need no input, as each is refused for the form of its command line. Status 2 sets
  // them apart from the failures with status 1, where the command line was sound.
  for (const auto& c : usage) {
    SCOPED_TRACE(c.fragment);
    std::vector<std::string> argv = {Program()};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandResult run = test_support::run_command(argv);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err.rfind("logbook-query: ", 0), 0) << run.err;
    EXPECT_NE(run.err.find(c.fragment), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\nTry 'logbook-query --help'.\n"), std::string::npos) << run.err;
  }

  const CommandResult help = test_support::run_command({Program(), "--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out.rfind("Usage: logbook-query", 0), 0);
  // The expected text is built from the program's own version constant, so a new version needs no
  // change here.
  const CommandResult version = test_support::run_command({Program(), "--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out, std::string("logbook-query ") + extract::kProgramVersion + "\n");
}

}  // namespace
