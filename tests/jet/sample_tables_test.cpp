// SPDX-License-Identifier: GPL-3.0-or-later
// Every table of every Access-made Jet 4.0 sample, read in full by the engine,
// against the two independent readers: mdb-reader for every value, and libmdb's
// mdb-export wherever libmdb is known to print the value faithfully.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "oracle_values.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using jet::Value;

// The passwords that the projects the samples come from state in their tests.
std::u16string password_of(const std::string& file) {
  if (file.find("with-password") != std::string::npos) return u"password";
  if (file == "jettoobjects-password-database.mdb") return u"abcd1234";
  return {};
}

std::vector<std::string> jet4_samples() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(test_support::samples_dir() / "jet4")) {
    if (entry.path().extension() == ".mdb") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string row_text(const std::vector<Value>& row) {
  std::string text;
  for (const auto& value : row) text += (text.empty() ? "" : ", ") + jet_test::describe(value);
  return text;
}

// Pairs each of our rows with an oracle row that agrees in every column, trying
// the row at the same position first: the oracles and the engine may order
// overflow rows differently.
template <typename Agrees>
void expect_same_rows(const jet::Result& ours, std::size_t their_count, Agrees agrees,
                      const std::string& oracle) {
  ASSERT_EQ(ours.rows.size(), their_count) << "row count differs from " << oracle;
  std::vector<bool> used(their_count, false);
  for (std::size_t i = 0; i < ours.rows.size(); ++i) {
    std::size_t match = their_count;
    if (!used[i] && agrees(ours.rows[i], i)) {
      match = i;
    } else {
      for (std::size_t j = 0; j < their_count && match == their_count; ++j) {
        if (!used[j] && agrees(ours.rows[i], j)) match = j;
      }
    }
    if (match == their_count) {
      ADD_FAILURE() << "row " << i << " (" << row_text(ours.rows[i]) << ") has no equal in " << oracle;
      return;
    }
    used[match] = true;
  }
}

// Reads every user table of `file` in full and compares it with both oracles.
void expect_tables_as_the_oracles_read_them(const fs::path& file, const std::u16string& password) {
  jet::Database database = jet::Database::open(file, password);
  const nlohmann::json dump = test_support::mdb_reader_dump(file);

  std::vector<std::string> ours;
  for (const auto& table : database.user_tables()) ours.push_back(jet::to_utf8(table));
  std::vector<std::string> theirs;
  for (const auto& [table, content] : dump["tables"].items()) theirs.push_back(table);
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  ASSERT_EQ(ours, theirs) << "the user tables differ";

  for (const std::string& table : ours) {
    SCOPED_TRACE("table " + table);
    const jet::Result result =
        database.execute(u"SELECT * FROM [" + jet::from_utf8(table) + u"]", std::nullopt, jet::Access::Scan);
    const nlohmann::json& reader = dump["tables"][table];

    // Columns in the same order as mdb-reader lists them.
    std::vector<std::string> column_names;
    for (const auto& column : result.columns) column_names.push_back(jet::to_utf8(column.name));
    std::vector<std::string> reader_names;
    for (const auto& column : reader["columns"]) reader_names.push_back(column["name"].get<std::string>());
    ASSERT_EQ(column_names, reader_names);

    const auto& reader_rows = reader["rows"];
    expect_same_rows(
        result, reader_rows.size(),
        [&](const std::vector<Value>& row, std::size_t j) {
          for (std::size_t c = 0; c < row.size(); ++c) {
            if (!jet_test::agrees_with_reader(row[c], result.columns[c].type, reader_rows[j][c]))
              return false;
          }
          return true;
        },
        "mdb-reader");

    const auto exported = test_support::mdb_export(file, table);
    ASSERT_EQ(exported.exit_status, 0) << exported.err;
    const auto csv = jet_test::parse_export_csv(exported.out);
    ASSERT_FALSE(csv.empty());
    std::vector<std::size_t> position;  // our column c is CSV field position[c]
    for (const auto& name_text : column_names) {
      const auto found = std::find(csv[0].begin(), csv[0].end(), std::optional<std::string>(name_text));
      ASSERT_NE(found, csv[0].end()) << "mdb-export has no column " << name_text;
      position.push_back(static_cast<std::size_t>(found - csv[0].begin()));
    }
    expect_same_rows(
        result, csv.size() - 1,
        [&](const std::vector<Value>& row, std::size_t j) {
          const auto& fields = csv[j + 1];
          for (std::size_t c = 0; c < row.size(); ++c) {
            if (position[c] >= fields.size()) return false;
            if (!jet_test::agrees_with_export(row[c], result.columns[c].type, fields[position[c]]))
              return false;
          }
          return true;
        },
        "mdb-export");
  }
}

// One case per sample file, so that the files run in parallel.
class SampleTables : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleTables, EveryTableReadsAsTheOraclesReadIt) {
  expect_tables_as_the_oracles_read_them(test_support::sample(GetParam()), password_of(GetParam()));
}

// A written logbook: thousands of rows over many pages, Nulls, non-ASCII text and
// memos inline, in one long-value row and in chains.
TEST(WrittenTables, LogbookReadsAsTheOraclesReadIt) {
  test_support::TempDir directory;
  logbook_maker::LogbookOptions options;
  options.qsos = 6000;
  options.credited = 2500;
  options.password = "pw4test1";
  const fs::path file = directory / logbook_maker::logbook_file_name(options.call);
  jetwriter::write_database(logbook_maker::make_logbook(options), file);
  expect_tables_as_the_oracles_read_them(file, u"pw4test1");
}

INSTANTIATE_TEST_SUITE_P(Jet4, SampleTables, ::testing::ValuesIn(jet4_samples()),
                         [](const ::testing::TestParamInfo<std::string>& param_info) {
                           std::string name = param_info.param.substr(0, param_info.param.size() - 4);
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(SampleHeaders, HeaderAgreesWithMdbReader) {
  for (const char* name :
       {"mdbreader-V2000-creation-date.mdb", "jackcess-V2003-testV2003.mdb", "jackcessencrypt-db-enc.mdb"}) {
    SCOPED_TRACE(name);
    const fs::path file = test_support::sample(name);
    const jet::Database database = jet::Database::open(file, u"");
    const nlohmann::json dump = test_support::mdb_reader_dump(file, {});
    const auto& header = database.header();
    EXPECT_EQ(header.code_page, 1252);
    EXPECT_EQ(header.sort_order, 1033);
    EXPECT_FALSE(header.has_password);
    EXPECT_TRUE(jet_test::agrees_with_reader(header.creation_date, jet::ColumnType::DateTime,
                                             nlohmann::json{{"date", dump["creationDate"]}}));
  }
  // Stated by the sample's own project: created 2022-01-07 16:20:28.023 UTC.
  const auto created = jet::Database::open(test_support::sample("mdbreader-V2000-creation-date.mdb"), u"")
                           .header()
                           .creation_date;
  EXPECT_NEAR(created.days, 44568.0 + (16 * 3600 + 20 * 60 + 28.023) / 86400.0, 1e-8);
  EXPECT_NE(
      jet::Database::open(test_support::sample("jackcessencrypt-db-enc.mdb"), u"").header().database_key, 0u);
}

// Overflow rows keep their place: the rows of this table were written as
// row1..row7, and the ones that grew were moved to other pages.
TEST(SampleRows, OverflowRowsKeepTheirPlaceInStorageOrder) {
  for (const char* name : {"jackcess-V2000-overflowTestV2000.mdb", "jackcess-V2003-overflowTestV2003.mdb"}) {
    SCOPED_TRACE(name);
    jet::Database database = jet::Database::open(test_support::sample(name), u"");
    const jet::Result result = database.execute(u"SELECT * FROM Table1");
    ASSERT_EQ(result.rows.size(), 7u);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
      const std::string row = "row" + std::to_string(i + 1);
      std::string found;
      for (const auto& value : result.rows[i]) {
        if (const auto* text = std::get_if<std::u16string>(&value)) found = jet::to_utf8(*text).substr(0, 4);
      }
      EXPECT_EQ(found, row) << "at position " << i;
    }
  }
}

}  // namespace
