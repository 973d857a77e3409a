// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged index pages of the writer's logbook. A lookup through a damaged index
// must be refused with a message that names the index, the table and the page,
// never answered with fewer rows or with other rows than a scan finds: the
// sweep would write an extract without the contacts and report success.
//
// The logbook's "QSO - Master" holds 1200 contacts under a primary key of two
// levels: a root node over three leaves. Each case damages a copy of it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jet/catalog.h"
#include "jet/database.h"
#include "jet/error.h"
#include "jet/header.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "page_bytes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace jet_test;

constexpr std::size_t kEntries = 0x1E0;
constexpr std::size_t kBitmap = 0x1B;
constexpr std::uint8_t kIndexNode = 0x03;

const std::u16string kLookup = u"SELECT [QSO ID], [Call] FROM [QSO - Master] WHERE [QSO ID] = ?";
const std::u16string kScan = u"SELECT [QSO ID], [Call] FROM [QSO - Master]";

// Where an index page's entries end: the offsets marked in its entry-end bitmap.
std::vector<std::size_t> entry_ends(const Bytes& bytes, std::uint32_t page) {
  std::vector<std::size_t> ends;
  const std::size_t at = page * kPageSize;
  for (std::size_t bit = 1; bit < (kEntries - kBitmap) * 8; ++bit) {
    if (get_u8(bytes, at + kBitmap + bit / 8) >> (bit % 8) & 1) ends.push_back(kEntries + bit);
  }
  return ends;
}

void clear_end_mark(Bytes& bytes, std::uint32_t page, std::size_t end) {
  const std::size_t bit = end - kEntries;
  bytes[page * kPageSize + kBitmap + bit / 8] &= static_cast<char>(~(1u << (bit % 8)));
}

// What the cases know of the undamaged logbook.
struct Layout {
  std::uint32_t master_definition = 0;
  std::uint32_t award_definition = 0;
  std::uint32_t root = 0;
  std::vector<std::uint32_t> leaves;  // the root's children, in order
  std::uint32_t first_data_page = 0;
  std::int32_t first_id_of_second_leaf = 0;
};

class DamagedIndex : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new test_support::TempDir;
    logbook_maker::LogbookOptions options;
    options.qsos = 1200;
    options.credited = 300;
    const fs::path path = *directory_ / "undamaged.mdb";
    jetwriter::write_database(logbook_maker::make_logbook(options), path);
    bytes_ = new Bytes(test_support::read_file(path));

    jet::PageFile file(path);
    jet::read_header(file);
    const auto master = jet::Catalog::find_user_table(file, u"QSO - Master");
    const auto award = jet::Catalog::find_user_table(file, u"Book - Varlo - Pemdu");
    ASSERT_TRUE(master && award);
    layout_.master_definition = master->definition_page;
    layout_.award_definition = award->definition_page;
    const jet::TableDefinition table =
        jet::read_table_definition(file, master->definition_page, master->name);
    layout_.root = table.real_indexes.at(0).root_page;
    layout_.first_data_page = jet::scanned_pages(file, table).at(0);
    ASSERT_EQ(get_u8(*bytes_, layout_.root * kPageSize), kIndexNode);
    for (std::size_t end : entry_ends(*bytes_, layout_.root)) {
      layout_.leaves.push_back(get_u32_be(*bytes_, layout_.root * kPageSize + end - 4));
    }
    ASSERT_EQ(layout_.leaves.size(), 3u);
    // The second leaf's first entry, stored whole: flag, key, row pointer.
    layout_.first_id_of_second_leaf = static_cast<std::int32_t>(
        get_u32_be(*bytes_, layout_.leaves[1] * kPageSize + kEntries + 1) ^ 0x80000000u);
  }
  static void TearDownTestSuite() {
    delete bytes_;
    delete directory_;
  }

  fs::path damaged(const std::function<void(Bytes&, const Layout&)>& damage) {
    Bytes copy = *bytes_;
    damage(copy, layout_);
    const fs::path path = temp_ / ("damaged-" + std::to_string(++copies_) + ".mdb");
    std::ofstream(path, std::ios::binary) << copy;
    return path;
  }

  static inline test_support::TempDir* directory_ = nullptr;
  static inline Bytes* bytes_ = nullptr;
  static inline Layout layout_;
  test_support::TempDir temp_;
  int copies_ = 0;
};

// The message of the error the statement ends with, or "" when it gives rows.
std::string refusal(const fs::path& file, const std::u16string& statement,
                    const std::optional<std::u16string>& parameter = std::nullopt) {
  try {
    jet::Database database = jet::Database::open(file, u"");
    const jet::Result result = database.execute(statement, parameter);
    ADD_FAILURE() << "gave " << result.rows.size() << " rows";
    return {};
  } catch (const jet::Error& error) {
    return error.what();
  }
}

void expect_says(const std::string& message, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    EXPECT_NE(message.find(part), std::string::npos) << "no \"" << part << "\" in: " << message;
  }
}

TEST_F(DamagedIndex, UndamagedLogbookFindsEveryContactThroughTheIndex) {
  const fs::path file = damaged([](Bytes&, const Layout&) {});
  jet::Database database = jet::Database::open(file, u"");
  for (const std::int32_t id : {1, 5, layout_.first_id_of_second_leaf, 1200}) {
    const jet::Result result = database.execute(kLookup, jet::from_utf8(std::to_string(id)));
    EXPECT_EQ(result.index_used, u"PrimaryKey");
    ASSERT_EQ(result.rows.size(), 1u) << id;
    EXPECT_EQ(result.rows[0][0], jet::Value(id));
  }
  EXPECT_EQ(database.execute(kScan).rows.size(), 1200u);
}

// Each damage, the contact whose lookup meets it, and what the refusal says
// besides the index, the table and the page.
struct Case {
  const char* name;
  std::function<void(Bytes&, const Layout&)> damage;
  std::function<std::uint32_t(const Layout&)> page;  // the page the message names
  std::int32_t id;  // 0: the second leaf's first contact; -1: the first leaf's last
  std::string says;
};

std::vector<Case> cases() {
  const auto first_leaf = [](const Layout& l) { return l.leaves[0]; };
  const auto second_leaf = [](const Layout& l) { return l.leaves[1]; };
  const auto root = [](const Layout& l) { return l.root; };
  return {
      // The first entry holds the leaf's shared prefix: every key of the leaf
      // changes with it, and without checks no contact of the leaf is found.
      {"a key byte of the shared prefix of a leaf",
       [](Bytes& b, const Layout& l) { b[l.leaves[0] * kPageSize + kEntries + 1] ^= 0x01; }, first_leaf, 5,
       "above"},
      // The same in the root: every key looks smaller than the contacts', so
      // without checks every lookup passes the root's last entry and finds nothing.
      {"a key byte of the shared prefix of the root",
       [](Bytes& b, const Layout& l) { b[l.root * kPageSize + kEntries + 1] = 0x7F; }, root, 5, "above"},
      {"a key out of order in a leaf",
       [](Bytes& b, const Layout& l) {
         const std::size_t end = entry_ends(b, l.leaves[0])[20];
         b[l.leaves[0] * kPageSize + end - 5] = static_cast<char>(0xFF);  // the key's last byte
       },
       first_leaf, 5, "order"},
      // The next contact's key in place of its own, its row pointer kept: in
      // order still, but a unique key twice.
      {"a key repeated in the unique primary key",
       [](Bytes& b, const Layout& l) {
         const std::vector<std::size_t> ends = entry_ends(b, l.leaves[0]);
         const std::size_t at = l.leaves[0] * kPageSize;
         const std::size_t key = ends[20] - ends[19] - 4;  // what the entry stores, less its row pointer
         b.replace(at + ends[20], key, b.substr(at + ends[19], key));
       },
       first_leaf, 5, "same key"},
      {"a leaf entry pointing at the next row",
       [](Bytes& b, const Layout& l) {
         const std::size_t end = entry_ends(b, l.leaves[0])[4];  // contact 5
         b[l.leaves[0] * kPageSize + end - 1] += 1;
       },
       first_leaf, 5, "QSO ID"},
      // Two entries read as one: the second one's contact could not be found.
      {"an entry-end mark missing",
       [](Bytes& b, const Layout& l) { clear_end_mark(b, l.leaves[0], entry_ends(b, l.leaves[0])[3]); },
       first_leaf, 5, "bytes"},
      {"the last entry-end mark missing",
       [](Bytes& b, const Layout& l) { clear_end_mark(b, l.leaves[0], entry_ends(b, l.leaves[0]).back()); },
       first_leaf, 5, "free space"},
      {"entries running past the end of the page",
       [](Bytes& b, const Layout& l) { b[l.leaves[0] * kPageSize + kEntries - 1] = static_cast<char>(0x80); },
       first_leaf, 5, "past the end of the page"},
      {"a leaf whose previous-leaf link skips a leaf",
       [](Bytes& b, const Layout& l) { put_u32(b, l.leaves[1] * kPageSize + 0x0C, l.leaves[2]); },
       second_leaf, 0, "previous"},
      // A key changed in order (the first leaf's first has no bound below it):
      // the contact's entry is there under another key, so its lookup finds
      // nothing, and the entries beside where its key would stand must lead to
      // rows holding their own keys.
      {"the first contact's key lowered below it",
       [](Bytes& b, const Layout& l) { b[l.leaves[0] * kPageSize + kEntries + 4] = 0; }, first_leaf, 1,
       "leads to row"},
      // A node's bound lowered in order: the lookup of the first leaf's last
      // contact descends to the second leaf, whose entries are all above it.
      {"a bound of the root lowered below its leaf's last key",
       [](Bytes& b, const Layout& l) { b[l.root * kPageSize + kEntries + 4] -= 1; }, first_leaf, -1,
       "lies above the bound"},
      // Raised past the next leaf's first key: the walk from the first leaf
      // would still find that contact, but the tree is not what its bounds say.
      {"a bound of the root raised past the next leaf's first key",
       [](Bytes& b, const Layout& l) { b[l.root * kPageSize + kEntries + 4] += 2; }, second_leaf, 0,
       "not above the bound"},
      {"a leaf that another table owns",
       [](Bytes& b, const Layout& l) { put_u32(b, l.leaves[0] * kPageSize + 4, l.award_definition); },
       first_leaf, 5, "another table"},
  };
}

TEST_F(DamagedIndex, ALookupThroughADamagedPageIsRefusedNamingIndexTableAndPage) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const fs::path file = damaged(c.damage);
    const std::int32_t id = c.id > 0 ? c.id : layout_.first_id_of_second_leaf + c.id;
    const std::string message = refusal(file, kLookup, jet::from_utf8(std::to_string(id)));
    expect_says(message, {"Damaged database", file.filename().string(), "index 'PrimaryKey'",
                          "table 'QSO - Master'", "page " + std::to_string(c.page(layout_)), c.says});
    // The next open finds the file's index pages kept: what failed its checks
    // must fail them again, not pass as checked.
    EXPECT_EQ(refusal(file, kLookup, jet::from_utf8(std::to_string(id))), message);
  }
}

// A chain of 40 node pages above the real root, each with one entry: a tree
// that deep is damaged even though no page repeats.
TEST_F(DamagedIndex, ATreeDeeperThan32LevelsIsRefusedAsSuch) {
  const fs::path file = damaged([](Bytes& b, const Layout& l) {
    constexpr std::uint32_t kChain = 40;
    const auto first = static_cast<std::uint32_t>(b.size() / kPageSize);
    const Bytes root = b.substr(l.root * kPageSize, kPageSize);
    const std::size_t last_end = entry_ends(b, l.root).back();
    const std::size_t last_start = entry_ends(b, l.root).rbegin()[1];
    const std::size_t prefix = get_u16(b, l.root * kPageSize + 0x18);
    // The root's last entry whole, without its child pointer.
    const Bytes upper = root.substr(kEntries, prefix) + root.substr(last_start, last_end - last_start - 4);
    b.resize(b.size() + kChain * kPageSize, '\0');
    b.replace((first + kChain - 1) * kPageSize, kPageSize, root);
    for (std::uint32_t k = 0; k < kChain; ++k) {
      const std::uint32_t page = k == 0 ? l.root : first + k - 1;
      const std::uint32_t child = first + k;
      const std::size_t at = page * kPageSize;
      b.replace(at, kPageSize, Bytes(kPageSize, '\0'));
      b[at] = static_cast<char>(kIndexNode);
      b[at + 1] = 0x01;
      put_u32(b, at + 4, l.master_definition);
      const Bytes entry = upper + Bytes(4, '\0');
      b.replace(at + kEntries, entry.size(), entry);
      put_u32_be(b, at + kEntries + entry.size() - 4, child);
      const std::size_t bit = entry.size();
      b[at + kBitmap + bit / 8] = static_cast<char>(1u << (bit % 8));
      put_u16(b, at + 2, static_cast<std::uint16_t>(kPageSize - kEntries - entry.size()));
    }
  });
  const std::string message = refusal(file, kLookup, u"5");
  expect_says(message, {"Damaged database", "index 'PrimaryKey'", "table 'QSO - Master'", "deeper than 32"});
  EXPECT_EQ(message.find("loops"), std::string::npos) << message;
}

// A scan that meets a page of another table in the table's usage map cannot tell
// which rows are missing: refused, as a lookup that reaches the page is.
TEST_F(DamagedIndex, ADataPageOfAnotherTableInTheUsageMapIsRefused) {
  const fs::path file = damaged(
      [](Bytes& b, const Layout& l) { put_u32(b, l.first_data_page * kPageSize + 4, l.award_definition); });
  for (const auto& [statement, parameter] :
       std::vector<std::pair<std::u16string, std::optional<std::u16string>>>{{kScan, std::nullopt},
                                                                             {kLookup, u"1"}}) {
    SCOPED_TRACE(jet::to_utf8(statement));
    expect_says(refusal(file, statement, parameter),
                {"Damaged database", "page " + std::to_string(layout_.first_data_page), "QSO - Master",
                 "another table"});
  }
}

}  // namespace
