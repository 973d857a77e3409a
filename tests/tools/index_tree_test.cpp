// SPDX-License-Identifier: GPL-3.0-or-later
// Index pages checked with the walker in index_walker.cpp, which reads the trees
// from the file without the writer's code: every key once, in order, pointing at
// the row that holds it, with consistent sibling links on every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "index_walker.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "test_support.h"
#include "writer_test_helpers.h"

namespace {

using namespace jetwriter;
using index_walker::JetFile;

// Keys 1..n in row order, and a date index with repeated days and some Nulls.
Description keys_table(std::size_t rows, bool shuffled) {
  Table table{"Keys", {{"K", Type::LongInteger, 0, true}, {"D", Type::DateTime}}, {}, {}, {}, rows};
  table.indexes = {{"PrimaryKey", "K", true}, {"ByDate", "D"}};
  table.generate = [rows, shuffled](std::size_t i, Row& row) {
    // A shuffled order with negative keys too: i * prime mod n is a permutation.
    const std::int64_t key =
        shuffled ? static_cast<std::int64_t>((i * 7919) % rows) - static_cast<std::int64_t>(rows / 2)
                 : static_cast<std::int64_t>(i + 1);
    // Built in place: copying a Cell here makes gcc's sanitizer build see an
    // uninitialised string where none is.
    row.clear();
    row.emplace_back(key);
    if (i % 17 == 3) {
      row.emplace_back(Null{});
    } else {
      row.emplace_back(DateTime{40000.0 + static_cast<double>(i % 97) + (i % 5 == 0 ? 0.5 : 0)});
    }
  };
  Description description;
  description.tables.push_back(std::move(table));
  return description;
}

struct Checked {
  index_walker::Walk walk;
  std::vector<std::string> keys;  // of the leaf entries, in order
};

// Walks an index and checks what holds for every index: sound pages, one entry
// per row, each entry pointing at a row whose value gives that key, entries in
// ascending byte order.
Checked check_index(const std::filesystem::path& file, const std::string& index, std::size_t rows) {
  const JetFile jet(file);
  const std::uint32_t tdef = writer_tests::definition_page(file, "Keys");
  Checked out{index_walker::walk_index(jet, tdef, index), {}};
  const auto& walk = out.walk;
  for (const auto& fault : walk.faults) ADD_FAILURE() << index << ": " << fault;
  EXPECT_EQ(walk.entries.size(), rows) << index;
  const std::uint8_t type = index_walker::column_type(jet, tdef, walk.key_column);
  std::set<std::pair<std::uint32_t, std::uint8_t>> rows_seen;
  std::string previous;
  for (std::size_t i = 0; i < walk.entries.size(); ++i) {
    const auto& entry = walk.entries[i];
    const std::string value = jet.fixed_value(tdef, walk.key_column, entry.page, entry.row);
    const std::string expected =
        value.empty() ? std::string(1, '\0') : index_walker::expected_key(type, value);
    if (entry.key != expected) {
      ADD_FAILURE() << index << ": entry " << i << " does not hold the key of row " << int{entry.row}
                    << " on page " << entry.page;
      break;
    }
    if (!rows_seen.insert({entry.page, entry.row}).second) {
      ADD_FAILURE() << index << ": two entries point at page " << entry.page << " row " << int{entry.row};
      break;
    }
    std::string full = entry.key;
    full += static_cast<char>(entry.page >> 16);
    full += static_cast<char>(entry.page >> 8);
    full += static_cast<char>(entry.page);
    full += static_cast<char>(entry.row);
    if (i > 0 && !(previous < full)) {
      ADD_FAILURE() << index << ": entry " << i << " is out of order";
      break;
    }
    previous = full;
    out.keys.push_back(entry.key);
  }
  return out;
}

std::size_t leaves(const index_walker::Walk& walk) {
  return walk.levels.empty() ? 0 : walk.levels.back().size();
}

// The most rows whose primary key fits on one leaf, found by writing.
std::size_t rows_in_one_full_leaf(const test_support::TempDir& dir) {
  std::size_t fits = 1;
  std::size_t too_many = 4000;
  while (too_many - fits > 1) {
    const std::size_t middle = (fits + too_many) / 2;
    const auto file = dir / "probe.mdb";
    write_database(keys_table(middle, false), file);
    const JetFile jet(file);
    const auto walk =
        index_walker::walk_index(jet, writer_tests::definition_page(file, "Keys"), "PrimaryKey");
    (walk.levels.size() == 1 ? fits : too_many) = middle;
  }
  return fits;
}

TEST(IndexTree, EveryKeyOnceInOrderAtItsRowFromEmptyToTwoLevels) {
  test_support::TempDir dir;
  const std::size_t full = rows_in_one_full_leaf(dir);
  ASSERT_GT(full, 300u) << "a leaf should hold hundreds of Long keys";
  struct Case {
    const char* what;
    std::size_t rows;
    std::size_t levels;
    std::size_t leaves;
  };
  const Case cases[] = {
      {"no rows: one empty leaf", 0, 1, 1},
      {"one row", 1, 1, 1},
      {"one full leaf", full, 1, 1},
      {"one leaf and one entry", full + 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = dir / "keys.mdb";
    write_database(keys_table(c.rows, false), file);
    const Checked primary = check_index(file, "PrimaryKey", c.rows);
    EXPECT_EQ(primary.walk.levels.size(), c.levels);
    EXPECT_EQ(leaves(primary.walk), c.leaves);
    EXPECT_EQ(primary.walk.flags & 0x01, 0x01) << "unique";
    check_index(file, "ByDate", c.rows);
  }
}

TEST(IndexTree, ThreeHundredThousandShuffledKeysMakeAThreeLevelTree) {
  constexpr std::size_t kRows = 300000;
  test_support::TempDir dir;
  const auto file = dir / "big.mdb";
  write_database(keys_table(kRows, true), file);
  const Checked primary = check_index(file, "PrimaryKey", kRows);
  EXPECT_EQ(primary.walk.levels.size(), 3u);
  EXPECT_GT(leaves(primary.walk), 500u);
  // Every key from -150000 to 149999, once: the entries are in strict order, so
  // the first and last keys and the count settle it.
  ASSERT_EQ(primary.keys.size(), kRows);
  auto long_key = [](std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char bytes[4] = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                           static_cast<char>(u >> 24)};
    return index_walker::expected_key(0x04, std::string(bytes, 4));
  };
  EXPECT_EQ(primary.keys.front(), long_key(-150000));
  EXPECT_EQ(primary.keys.back(), long_key(149999));
  const Checked dates = check_index(file, "ByDate", kRows);
  EXPECT_EQ(dates.walk.flags & 0x01, 0) << "not unique";
  EXPECT_EQ(dates.keys.front(), std::string(1, '\0')) << "Null keys sort first";
}

TEST(IndexTree, LogbookIndexesAreSound) {
  test_support::TempDir dir;
  const auto file = dir / "logbook.mdb";
  write_database(logbook_maker::make_logbook({"QZ7AB", "", 3, 20000, 8000}), file);
  const JetFile jet(file);
  for (const auto& [table, index] :
       {std::pair{"QSO - Master", "PrimaryKey"}, std::pair{"QSO - Master", "Date"},
        std::pair{"Book - Varlo - Pemdu", "PrimaryKey"}}) {
    const auto walk = index_walker::walk_index(jet, writer_tests::definition_page(file, table), index);
    EXPECT_TRUE(walk.faults.empty()) << table << " " << index << ": " << walk.faults.front();
    EXPECT_EQ(walk.entries.size(), std::string(table) == "QSO - Master"
                                       ? 20000u
                                       : writer_tests::exported_rows(file, table).size() - 1);
  }
}

}  // namespace
