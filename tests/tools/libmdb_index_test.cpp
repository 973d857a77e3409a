// SPDX-License-Identifier: GPL-3.0-or-later
// libmdb's own view of the writer's indexes, through its C library: the index
// definitions it reads (kind, key column, root page) and the entries its index
// walk returns. Its walk stops after the first leaf (it reads a Jet 3 pointer
// for the next leaf), so only that leaf is compared with the walker.
#include <gtest/gtest.h>

// glib before mdbtools: the 1.0 header opens extern "C" around glib's templates.
#include <glib.h>
#include <mdbtools.h>

#include <cstring>
#include <memory>

#include "index_walker.h"
#include "jetwriter/jet_writer.h"
#include "test_support.h"
#include "writer_test_helpers.h"

namespace {

using namespace jetwriter;

struct MdbCloser {
  void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableFreer {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

TEST(LibmdbIndex, ReadsTheDefinitionsAndTheFirstLeafAsWritten) {
  constexpr std::size_t kRows = 1000;  // two or three leaves under one node
  Table table{"Keys", {{"Note", Type::Text, 10}, {"K", Type::LongInteger, 0, true}, {"D", Type::DateTime}},
              {},     {},
              {},     kRows};
  table.indexes = {{"PrimaryKey", "K", true}, {"ByDate", "D"}};
  table.generate = [](std::size_t i, Row& row) {
    row = {std::string("n"), static_cast<std::int64_t>(kRows - i),
           DateTime{40000.0 + static_cast<double>(i % 10)}};
  };
  Description description;
  description.tables.push_back(table);
  test_support::TempDir dir;
  const auto file = dir / "keys.mdb";
  write_database(description, file);
  const index_walker::JetFile jet(file);
  const std::uint32_t tdef = writer_tests::definition_page(file, "Keys");
  const auto primary = index_walker::walk_index(jet, tdef, "PrimaryKey");
  ASSERT_TRUE(primary.faults.empty()) << primary.faults.front();
  ASSERT_EQ(primary.levels.size(), 2u);

  std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(file.c_str(), MDB_NOFLAGS));
  ASSERT_TRUE(mdb);
  ASSERT_TRUE(mdb_read_catalog(mdb.get(), MDB_TABLE));
  char name[] = "Keys";
  std::unique_ptr<MdbTableDef, TableFreer> keys(mdb_read_table_by_name(mdb.get(), name, MDB_TABLE));
  ASSERT_TRUE(keys);
  mdb_read_columns(keys.get());
  mdb_read_indices(keys.get());
  ASSERT_EQ(keys->num_idxs, 2u);
  MdbIndex* pk = nullptr;
  for (unsigned i = 0; i < keys->num_idxs; ++i) {
    auto* index = static_cast<MdbIndex*>(g_ptr_array_index(keys->indices, i));
    if (std::strcmp(index->name, "PrimaryKey") == 0)
      pk = index;
    else
      EXPECT_STREQ(index->name, "ByDate");
  }
  ASSERT_NE(pk, nullptr);
  EXPECT_EQ(pk->index_type, 1) << "primary key";
  EXPECT_EQ(pk->num_keys, 1u);
  EXPECT_EQ(pk->key_col_num[0], 2) << "libmdb counts key columns from 1";
  EXPECT_EQ(pk->first_pg, primary.root);
  EXPECT_TRUE(pk->flags & 0x01) << "unique";

  MdbIndexChain chain;
  std::memset(&chain, 0, sizeof chain);
  guint32 page = 0;
  guint16 row = 0;
  std::size_t found = 0;
  while (found < kRows && mdb_index_find_next(mdb.get(), pk, &chain, &page, &row)) {
    ASSERT_EQ(page, primary.entries[found].page) << "entry " << found;
    ASSERT_EQ(row, primary.entries[found].row) << "entry " << found;
    ++found;
  }
  EXPECT_GT(found, 300u) << "at least the first leaf";
}

}  // namespace
