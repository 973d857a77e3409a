// What the engine keeps from one open of a file to the next (the header, the
// catalog, table definitions, parsed statements, index pages) must never show
// once the file has changed, and never stand in for the password check.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "jet/database.h"
#include "jet/page_store.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
namespace jw = jetwriter;

// A table of calls by ID, with the ID indexed, so that a lookup reads index pages.
jw::Description Calls(const std::vector<std::pair<int, std::string>>& rows,
                      const std::string& password = "") {
  jw::Table table;
  table.name = "Calls";
  table.columns = {{"ID", jw::Type::LongInteger, 0, true}, {"Call", jw::Type::Text, 12}};
  table.indexes = {{"PrimaryKey", "ID", true, true}};
  for (const auto& [id, call] : rows) table.rows.push_back({std::int64_t{id}, call});
  jw::Description description;
  description.password = password;
  description.tables.push_back(std::move(table));
  return description;
}

// Many rows, so that the index has more than one level.
std::vector<std::pair<int, std::string>> ManyCalls(const std::string& prefix) {
  std::vector<std::pair<int, std::string>> rows;
  for (int id = 1; id <= 3000; ++id) rows.emplace_back(id, prefix + std::to_string(id));
  return rows;
}

std::string CallOf(const fs::path& file, int id, std::u16string_view password = u"") {
  jet::Database database = jet::Database::open(file, password);
  const jet::Result result = database.execute(u"SELECT [Call] FROM [Calls] WHERE [ID] = ?",
                                              std::u16string(jet::from_utf8(std::to_string(id))));
  if (result.rows.empty()) return "(none)";
  return jet::to_utf8(std::get<std::u16string>(result.rows.front().front()));
}

std::size_t RowCount(const fs::path& file) {
  return jet::Database::open(file, u"").execute(u"SELECT * FROM [Calls]").rows.size();
}

TEST(KnownFile, AChangedFileIsReadAfresh) {
  struct Case {
    const char* name;
    // Puts `description` at `file`, which holds the earlier logbook.
    void (*change)(const jw::Description& description, const fs::path& file);
  } const cases[] = {
      {"replaced by another file",
       [](const jw::Description& description, const fs::path& file) {
         const fs::path next = file.parent_path() / "next.mdb";
         jw::write_database(description, next);
         fs::rename(next, file);
       }},
      {"rewritten in place, a second later",
       [](const jw::Description& description, const fs::path& file) {
         const fs::path next = file.parent_path() / "next.mdb";
         jw::write_database(description, next);
         const auto before = fs::last_write_time(file);
         fs::copy_file(next, file, fs::copy_options::overwrite_existing);  // the same inode
         fs::last_write_time(file, before + std::chrono::seconds(1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir folder;
    const fs::path file = folder / "calls.mdb";
    jw::write_database(Calls(ManyCalls("K")), file);
    ASSERT_EQ(CallOf(file, 17), "K17");
    ASSERT_EQ(CallOf(file, 2999), "K2999");
    ASSERT_EQ(RowCount(file), 3000u);

    c.change(Calls({{17, "W9NEW"}, {5000, "N0ADD"}}), file);
    EXPECT_EQ(CallOf(file, 17), "W9NEW");
    EXPECT_EQ(CallOf(file, 2999), "(none)");
    EXPECT_EQ(CallOf(file, 5000), "N0ADD");
    EXPECT_EQ(RowCount(file), 2u);

    // And back to a file whose pages were kept once.
    c.change(Calls(ManyCalls("K")), file);
    EXPECT_EQ(CallOf(file, 2999), "K2999");
  }
}

TEST(KnownFile, EveryOpenChecksThePassword) {
  test_support::TempDir folder;
  const fs::path file = folder / "calls.mdb";
  jw::write_database(Calls({{1, "K1ABC"}}, "secret12"), file);
  EXPECT_EQ(CallOf(file, 1, u"secret12"), "K1ABC");
  EXPECT_THROW(jet::Database::open(file, u"Secret12"), jet::PasswordError);
  EXPECT_THROW(jet::Database::open(file, u""), jet::PasswordError);
  EXPECT_EQ(CallOf(file, 1, u"secret12"), "K1ABC");
}

// What a statement gives on a database: its rows' calls, or its error.
std::string Answer(const fs::path& file, const std::u16string& sql) {
  try {
    std::string calls;
    for (const auto& row : jet::Database::open(file, u"").execute(sql).rows) {
      calls += (calls.empty() ? "" : ",") + jet::to_utf8(std::get<std::u16string>(row.front()));
    }
    return calls;
  } catch (const jet::Error& error) {
    return error.what();
  }
}

TEST(KnownFile, AStatementWithOtherValuesGivesWhatItsOwnParseGives) {
  test_support::TempDir folder;
  const fs::path file = folder / "calls.mdb";
  jw::write_database(Calls(ManyCalls("K")), file);
  const std::u16string by_id = u"SELECT [Call] FROM [Calls] WHERE [ID] = ";
  const std::u16string by_call = u"SELECT [Call] FROM [Calls] WHERE [Call] = ";
  // Each after the one before it, which is kept parsed.
  const std::u16string texts[] = {
      by_id + u"17",
      by_id + u"2999",
      by_id + u"5000",
      by_id + u"-1",
      by_id + u"17.5",
      by_id + u"'x'",
      by_id + u"170",
      by_id + u"'18'",
      by_call + u"'K12'",
      by_call + u"'k13'",
      by_call + u"'K1''4'",
      by_call + u"17",
      by_id + u"17 AND [Call] = 'K17'",
      by_id + u"17 AND [Call] = 'K18'",
      by_id + u"1 AND [Nope] = 1",
  };
  std::vector<std::string> kept;
  for (const auto& text : texts) kept.push_back(Answer(file, text));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(jet::to_utf8(texts[i]));
    jet::forget_known_files();
    EXPECT_EQ(kept[i], Answer(file, texts[i])) << "as a fresh parse gives it";
  }
  EXPECT_EQ(kept[0], "K17");
  EXPECT_EQ(kept[1], "K2999");
  EXPECT_EQ(kept[9], "K13");
  EXPECT_EQ(kept[13], "");
}

// Each kind of page fills a bound of its own: data pages never crowd out the
// index pages. Other pages are not kept.
TEST(KnownFile, IndexAndDataPagesAreKeptUpToTheirBounds) {
  const std::size_t index_bound = jet::PageStore::room_for(2);
  const std::size_t data_bound = 3 * sizeof(jet::PageBuffer);
  jet::PageStore store(index_bound, data_bound);
  jet::PageBuffer definition{};
  definition[0] = static_cast<std::uint8_t>(jet::PageType::TableDefinition);
  EXPECT_EQ(store.offer(1, definition), nullptr);

  struct Kind {
    const char* name;
    jet::PageType type;
    std::size_t bound;
    std::uint32_t first;
  } const kinds[] = {{"data", jet::PageType::Data, data_bound, 100},
                     {"index", jet::PageType::IndexLeaf, index_bound, 200}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    jet::PageBuffer page{};
    page[0] = static_cast<std::uint8_t>(kind.type);
    page[100] = 7;
    const auto kept = store.offer(kind.first, page);
    ASSERT_NE(kept, nullptr);
    page[100] = 9;
    std::uint32_t refused = kind.first + 1;
    while (refused < kind.first + 100 && store.offer(refused, page)) ++refused;
    EXPECT_GE(refused - kind.first, 2u);
    EXPECT_LE((refused - kind.first) * sizeof(jet::PageBuffer), kind.bound) << "kept up to the bound";
    EXPECT_EQ(store.find(refused), nullptr);
    EXPECT_EQ(store.find(kind.first), kept);
    EXPECT_EQ((*store.find(kind.first))[100], 7) << "a copy, not the buffer offered";
  }
}

}  // namespace
