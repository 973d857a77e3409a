// SPDX-License-Identifier: GPL-3.0-or-later
// Index lookups against scans: for every index whose first column has a number
// key, a lookup of every key in the table finds exactly the rows that a scan with
// the same condition finds. Run over the Access-made index samples (node pages,
// prefix compression, descending keys, leaves reached only through a tail
// pointer) and over the writer's large logbook (a three-level tree).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "jet/catalog.h"
#include "jet/database.h"
#include "jet/field_decoding.h"
#include "jet/header.h"
#include "jet/index.h"
#include "jet/index_key.h"
#include "jet/index_page.h"
#include "jet/row_location.h"
#include "jet/table_scan.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "oracle_values.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// A row's stored bytes: what tells two rows apart, cheaply.
std::string row_bytes(const jet::RowView& row) {
  const auto raw = row.bytes().raw();
  return std::string(raw.begin(), raw.end());
}

struct IndexCheck {
  std::size_t indexes = 0;  // indexes with a number key that were checked
  std::size_t lookups = 0;
};

// Checks every index of every table of `path` whose first column has a number key.
IndexCheck check_every_index(const fs::path& path) {
  IndexCheck check;
  jet::PageFile file(path);
  jet::read_header(file);
  const jet::Catalog catalog = jet::Catalog::read(file);
  for (const auto& entry : catalog.user_tables()) {
    const jet::TableDefinition table = jet::read_table_definition(file, entry.definition_page, entry.name);
    SCOPED_TRACE("table " + jet::to_utf8(table.name));
    // Each row as its bytes and the values of its columns.
    std::vector<std::pair<std::string, std::vector<jet::Value>>> rows;
    jet::scan_table(file, table, [&](const jet::RowView& row) {
      std::vector<jet::Value> values;
      jet::LongValueBudget budget(file.size());
      for (const auto& column : table.columns) {
        values.push_back(jet::has_searchable_key(column.type)
                             ? jet::read_value(file, table, column, row, budget)
                             : jet::Null{});
      }
      rows.emplace_back(row_bytes(row), std::move(values));
    });

    for (std::size_t r = 0; r < table.real_indexes.size(); ++r) {
      const jet::RealIndex& index = table.real_indexes[r];
      if (index.columns.empty()) continue;
      const auto column = std::find_if(table.columns.begin(), table.columns.end(), [&](const auto& c) {
        return c.number == index.columns.front().column_number;
      });
      if (column == table.columns.end() || !jet::has_searchable_key(column->type)) continue;
      const std::size_t position = static_cast<std::size_t>(column - table.columns.begin());
      SCOPED_TRACE("index " + std::to_string(r) + " on " + jet::to_utf8(column->name) +
                   (index.columns.front().ascending ? " ascending" : " descending"));
      ++check.indexes;

      // What a scan with the condition "column = key" gives, for every key.
      std::map<std::string, std::pair<jet::Value, std::vector<std::string>>> expected;
      for (const auto& [bytes, values] : rows) {
        if (jet::is_null(values[position])) continue;
        auto& [key, matching] = expected[jet_test::describe(values[position])];
        key = values[position];
        matching.push_back(bytes);
      }
      for (auto& [described, wanted] : expected) {
        const auto key = jet::encode_key(wanted.first, index.columns.front().ascending);
        EXPECT_TRUE(key.has_value());
        if (!key) continue;
        std::vector<std::string> found;
        for (const auto& hit : jet::find_rows(file, index, jet::IndexOf(table, index), *key)) {
          const auto located = jet::locate_row(file, hit.page, hit.row);
          EXPECT_TRUE(located.has_value()) << "the index points at a deleted row";
          if (located) found.push_back(row_bytes(jet::RowView(table, located->bytes)));
        }
        std::sort(found.begin(), found.end());
        std::sort(wanted.second.begin(), wanted.second.end());
        EXPECT_EQ(found, wanted.second) << "key " << described;
        ++check.lookups;
      }
    }
  }
  return check;
}

TEST(IndexLookup, EveryKeyOfTheAccessMadeIndexesFindsTheRowsOfAScan) {
  std::size_t indexes = 0;
  for (const char* name :
       {"jackcess-V2000-compIndexTestV2000.mdb", "jackcess-V2003-compIndexTestV2003.mdb",
        "jackcess-V2000-indexTestV2000.mdb", "jackcess-V2003-indexTestV2003.mdb",
        "jackcess-V2000-bigIndexTestV2000.mdb", "jackcess-V2003-bigIndexTestV2003.mdb",
        "jackcess-V2000-indexCursorTestV2000.mdb", "jackcess-V2003-indexCursorTestV2003.mdb",
        "jackcess-V2000-testIndexPropertiesV2000.mdb", "jackcess-V2003-testIndexPropertiesV2003.mdb",
        "mdbreader-V2000-with-password.mdb"}) {
    SCOPED_TRACE(name);
    const IndexCheck check = check_every_index(test_support::sample(name));
    indexes += check.indexes;
  }
  // The samples hold number-keyed indexes (more than one per compIndexTest file):
  // a reader that found none would pass the loop above.
  EXPECT_GE(indexes, 10u);
}

// Keys of every number type the writer indexes, ascending and descending, with
// negative numbers, Nulls and duplicates, over enough rows for several leaves.
TEST(IndexLookup, EveryKeyTypeAndDirectionFindsTheRowsOfAScan) {
  namespace jw = jetwriter;
  jw::Table table;
  table.name = "Keys";
  table.columns = {{"ID", jw::Type::LongInteger, 0, true},
                   {"Small", jw::Type::Integer},
                   {"Tiny", jw::Type::Byte},
                   {"Real", jw::Type::Double},
                   {"When", jw::Type::DateTime},
                   {"Big", jw::Type::LongInteger}};
  table.indexes = {{"PrimaryKey", "ID", true, true},
                   {"SmallDown", "Small", false, false, true},
                   {"TinyUp", "Tiny"},
                   {"RealDown", "Real", false, false, true},
                   {"WhenUp", "When"},
                   {"BigDown", "Big", false, false, true}};
  table.generated_rows = 3000;
  table.generate = [](std::size_t n, jw::Row& row) {
    const auto i = static_cast<std::int64_t>(n);
    const jw::Cell null = jw::Null{};
    row = {i * 7 - 10000,
           n % 13 == 0 ? null : jw::Cell{std::int64_t{(i % 401) - 200}},
           n % 17 == 0 ? null : jw::Cell{std::int64_t{i % 256}},
           n % 11 == 0 ? null : jw::Cell{static_cast<double>((i % 97) - 48) * 0.375},
           n % 7 == 0 ? null : jw::Cell{jw::DateTime{static_cast<double>((i % 301) - 150) * 1.25}},
           jw::Cell{(i % 2 ? -1 : 1) * (i % 1000) * 2000003}};
  };
  jw::Description description;
  description.tables.push_back(std::move(table));
  test_support::TempDir directory;
  jw::write_database(description, directory / "keys.mdb");
  const IndexCheck check = check_every_index(directory / "keys.mdb");
  EXPECT_EQ(check.indexes, 6u);
  EXPECT_GT(check.lookups, 3000u);
}

class WriterLogbook : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new test_support::TempDir;
    logbook_maker::LogbookOptions options;
    options.qsos = 150000;  // past 400 entries per leaf and 278 leaves per node: a three-level tree
    options.credited = 9000;
    options.password = "k3yw0rds";
    path_ = *directory_ / logbook_maker::logbook_file_name(options.call);
    jetwriter::write_database(logbook_maker::make_logbook(options), path_);
  }
  static void TearDownTestSuite() {
    delete directory_;
    directory_ = nullptr;
  }
  static inline test_support::TempDir* directory_ = nullptr;
  static inline fs::path path_;
};

TEST_F(WriterLogbook, EveryKeyOfEveryIndexFindsTheRowsOfAScan) {
  const IndexCheck check = check_every_index(path_);
  EXPECT_EQ(check.indexes, 3u);  // QSO ID, Date and COUNTY ID
  EXPECT_GT(check.lookups, 150000u);
}

// A lookup descends the tree: it reads one page per level (and at most the next
// leaf), never the leaves before the key.
TEST_F(WriterLogbook, ALookupReadsOnePagePerLevel) {
  jet::PageFile file(path_);
  jet::read_header(file);
  const auto entry = jet::Catalog::find_user_table(file, u"QSO - Master");
  ASSERT_TRUE(entry.has_value());
  const jet::TableDefinition table = jet::read_table_definition(file, entry->definition_page, entry->name);
  for (std::int32_t id : {1, 75000, 149999, 150000}) {
    SCOPED_TRACE(id);
    const std::uint64_t before = file.pages_read();
    const auto rows =
        jet::find_rows(file, table.real_indexes.at(0), jet::IndexOf(table, table.real_indexes.at(0)),
                       *jet::encode_key(id, true));
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_LE(file.pages_read() - before, 4u);  // three levels, perhaps the next leaf
  }
}

// The program's two statements, through the public interface: the lookup uses the
// primary key and gives what a forced scan gives, for present, absent and
// oddly written keys.
TEST_F(WriterLogbook, TheProgramsQueriesUseThePrimaryKey) {
  jet::Database database = jet::Database::open(path_, u"k3yw0rds");
  const std::u16string master = u"SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?";
  for (const std::u16string parameter : {u"1", u"77777", u"150000", u"150001", u"0", u"-5", u" 42 ", u"42.0",
                                         u"42.5", u"+42", u"4.2e1", u"99999999999999999999"}) {
    SCOPED_TRACE(jet::to_utf8(parameter));
    const jet::Result lookup = database.execute(master, parameter);
    const jet::Result scan = database.execute(master, parameter, jet::Access::Scan);
    EXPECT_EQ(lookup.index_used, u"PrimaryKey");
    EXPECT_TRUE(scan.index_used.empty());
    ASSERT_EQ(lookup.rows.size(), scan.rows.size());
    for (std::size_t i = 0; i < lookup.rows.size(); ++i) EXPECT_EQ(lookup.rows[i], scan.rows[i]);
  }
  EXPECT_EQ(database.execute(master, u"77777").rows.size(), 1u);
  EXPECT_EQ(database.execute(master, u"42.0").rows.size(), 1u);
  EXPECT_EQ(database.execute(master, u"42.5").rows.size(), 0u);

  const jet::Result award = database.execute(
      u"SELECT [QSO ID - 1], [QSO ID - 2], [QSO ID - 3], [QSO ID - 4], [QSO ID - 5] "
      u"FROM [Book - Varlo - Pemdu] WHERE [COUNTY ID] = 17");
  EXPECT_EQ(award.index_used, u"PrimaryKey");
  EXPECT_EQ(award.rows, database
                            .execute(u"SELECT [QSO ID - 1], [QSO ID - 2], [QSO ID - 3], [QSO ID - 4], "
                                     u"[QSO ID - 5] FROM [Book - Varlo - Pemdu] WHERE [COUNTY ID] = 17",
                                     std::nullopt, jet::Access::Scan)
                            .rows);
}

TEST_F(WriterLogbook, ANumberColumnRefusesAParameterThatIsNoNumber) {
  jet::Database database = jet::Database::open(path_, u"k3yw0rds");
  for (const std::u16string parameter : {u"", u"abc", u"12abc", u"1 2", u"0x10", u"."}) {
    SCOPED_TRACE(jet::to_utf8(parameter));
    try {
      database.execute(u"SELECT [Call] FROM [QSO - Master] WHERE [QSO ID] = ?", parameter);
      ADD_FAILURE() << "no error";
    } catch (const jet::Error& error) {
      EXPECT_NE(std::string(error.what()).find("Type mismatch"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("QSO ID"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
