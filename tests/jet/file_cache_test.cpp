// SPDX-License-Identifier: GPL-3.0-or-later
// What the file cache keeps from one open of a file to the next (the header, the
// catalog, table definitions, parsed statements, index and data pages) must
// never show once the file has changed, and never stand in for the password check.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jet/database.h"
#include "jet/file_cache.h"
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

jet::Database Open(const fs::path& file, jet::FileCache& cache, std::u16string_view password = u"") {
  return jet::Database::open(jet::NativeFileName{file.string()}, password, cache);
}

std::string CallOf(const fs::path& file, jet::FileCache& cache, int id, std::u16string_view password = u"") {
  jet::Database database = Open(file, cache, password);
  const jet::Result result = database.execute(u"SELECT [Call] FROM [Calls] WHERE [ID] = ?",
                                              std::u16string(jet::from_utf8(std::to_string(id))));
  if (result.rows.empty()) return "(none)";
  return jet::to_utf8(std::get<std::u16string>(result.rows.front().front()));
}

std::size_t RowCount(const fs::path& file, jet::FileCache& cache) {
  return Open(file, cache).execute(u"SELECT * FROM [Calls]").rows.size();
}

TEST(FileCache, AChangedFileIsReadAfresh) {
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
    jet::FileCache cache;
    ASSERT_EQ(CallOf(file, cache, 17), "K17");
    ASSERT_EQ(CallOf(file, cache, 2999), "K2999");
    ASSERT_EQ(RowCount(file, cache), 3000u);
    EXPECT_EQ(cache.counters().opens, 3u);
    EXPECT_EQ(cache.counters().recalled, 2u) << "the file stayed the same";

    c.change(Calls({{17, "W9NEW"}, {5000, "N0ADD"}}), file);
    EXPECT_EQ(CallOf(file, cache, 17), "W9NEW");
    EXPECT_EQ(cache.counters().recalled, 2u) << "the changed file is not the one known";
    EXPECT_EQ(CallOf(file, cache, 2999), "(none)");
    EXPECT_EQ(CallOf(file, cache, 5000), "N0ADD");
    EXPECT_EQ(RowCount(file, cache), 2u);

    // And back to a file whose pages were kept once.
    c.change(Calls(ManyCalls("K")), file);
    EXPECT_EQ(CallOf(file, cache, 2999), "K2999");
  }
}

std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The file known stays open between opens, one descriptor however many opens,
// and is closed with the cache; yet every open looks for it by its name, so a
// file removed or renamed away is not read on through what was held.
TEST(FileCache, TheFileHeldOpenIsReadOnlyWhileItsNameShowsIt) {
  test_support::TempDir folder;
  const fs::path file = folder / "calls.mdb";
  jw::write_database(Calls(ManyCalls("K")), file);
  const std::size_t before = OpenDescriptors();
  {
    jet::FileCache cache;
    for (int id = 1; id <= 50; ++id) ASSERT_EQ(CallOf(file, cache, id), "K" + std::to_string(id));
    EXPECT_EQ(OpenDescriptors(), before + 1) << "one file held open";
    EXPECT_EQ(cache.counters().recalled, 49u);

    fs::rename(file, folder / "moved.mdb");
    EXPECT_THROW(Open(file, cache), jet::Error) << "renamed away";
    EXPECT_EQ(jet::Database::open_if_present(jet::NativeFileName{file.string()}, u"", cache), std::nullopt);
    fs::rename(folder / "moved.mdb", file);
    EXPECT_EQ(CallOf(file, cache, 2999), "K2999") << "back under its name";
    fs::remove(file);
    EXPECT_THROW(Open(file, cache), jet::Error) << "removed";
  }
  EXPECT_EQ(OpenDescriptors(), before) << "closed with the cache";
}

// A database shares what it uses with the cache: it reads on after the cache,
// or another file's open through it, has dropped what it knew.
TEST(FileCache, ADatabaseOutlivesWhatTheCacheDrops) {
  test_support::TempDir folder;
  jw::write_database(Calls(ManyCalls("K")), folder / "one.mdb");
  jw::write_database(Calls({{17, "W9TWO"}}), folder / "two.mdb");
  auto cache = std::make_unique<jet::FileCache>();
  jet::Database one = Open(folder / "one.mdb", *cache);
  jet::Cursor calls = one.query(u"SELECT [Call] FROM [Calls] WHERE [ID] = 17");
  EXPECT_EQ(CallOf(folder / "two.mdb", *cache, 17), "W9TWO");
  cache.reset();
  ASSERT_TRUE(calls.next());
  std::vector<jet::Value> values;
  calls.values(values);
  EXPECT_EQ(std::get<std::u16string>(values.front()), u"K17");
  EXPECT_EQ(one.execute(u"SELECT [Call] FROM [Calls] WHERE [ID] = 2999").rows.size(), 1u);
}

TEST(FileCache, EveryOpenChecksThePassword) {
  test_support::TempDir folder;
  const fs::path file = folder / "calls.mdb";
  jw::write_database(Calls({{1, "K1ABC"}}, "secret12"), file);
  jet::FileCache cache;
  EXPECT_EQ(CallOf(file, cache, 1, u"secret12"), "K1ABC");
  EXPECT_THROW(Open(file, cache, u"Secret12"), jet::PasswordError);
  EXPECT_THROW(Open(file, cache, u""), jet::PasswordError);
  EXPECT_EQ(CallOf(file, cache, 1, u"secret12"), "K1ABC");
  EXPECT_EQ(cache.counters().recalled, 3u);
}

// What a statement gives on a database: its rows' calls, or its error.
std::string Answer(const fs::path& file, jet::FileCache& cache, const std::u16string& sql) {
  try {
    std::string calls;
    for (const auto& row : Open(file, cache).execute(sql).rows) {
      calls += (calls.empty() ? "" : ",") + jet::to_utf8(std::get<std::u16string>(row.front()));
    }
    return calls;
  } catch (const jet::Error& error) {
    return error.what();
  }
}

TEST(FileCache, AStatementWithOtherValuesGivesWhatItsOwnParseGives) {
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
  jet::FileCache cache;
  for (const auto& text : texts) kept.push_back(Answer(file, cache, text));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(jet::to_utf8(texts[i]));
    jet::FileCache fresh;
    EXPECT_EQ(kept[i], Answer(file, fresh, texts[i])) << "as a fresh parse gives it";
  }
  EXPECT_EQ(kept[0], "K17");
  EXPECT_EQ(kept[1], "K2999");
  EXPECT_EQ(kept[9], "K13");
  EXPECT_EQ(kept[13], "");
}

// Each kind of page fills a bound of its own: data pages never crowd out the
// index pages. Other pages are not kept.
TEST(FileCache, IndexAndDataPagesAreKeptUpToTheirBounds) {
  const std::size_t index_bound = jet::PageStore::room_for(2);
  const std::size_t data_bound = 3 * sizeof(jet::PageBuffer);
  jet::PageStore store(index_bound, data_bound);
  const auto page_of = [](jet::PageType type) {
    auto page = std::make_shared<jet::PageBuffer>();
    (*page)[0] = static_cast<std::uint8_t>(type);
    return std::shared_ptr<const jet::PageBuffer>(std::move(page));
  };
  store.offer(1, page_of(jet::PageType::TableDefinition));
  EXPECT_EQ(store.find(1), nullptr);

  struct Kind {
    const char* name;
    jet::PageType type;
    std::size_t bound;
    std::uint32_t first;
  } const kinds[] = {{"data", jet::PageType::Data, data_bound, 100},
                     {"index", jet::PageType::IndexLeaf, index_bound, 200}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto page = page_of(kind.type);
    std::uint32_t refused = kind.first;
    for (; refused < kind.first + 100; ++refused) {
      store.offer(refused, page);
      if (store.find(refused) == nullptr) break;
    }
    EXPECT_GE(refused - kind.first, 2u);
    EXPECT_LE((refused - kind.first) * sizeof(jet::PageBuffer), kind.bound) << "kept up to the bound";
    EXPECT_EQ(store.find(kind.first), page);
  }
}

// Once the data pages' bound is reached, a page read again takes the place of
// one kept that was not found since the clock's hand last passed it; a page
// read once does not.
TEST(FileCache, ADataPageReadAgainTakesThePlaceOfOneNotFoundSince) {
  jet::PageStore store(jet::PageStore::room_for(1), 3 * sizeof(jet::PageBuffer));
  const auto page = [] {
    auto bytes = std::make_shared<jet::PageBuffer>();
    (*bytes)[0] = static_cast<std::uint8_t>(jet::PageType::Data);
    return std::shared_ptr<const jet::PageBuffer>(std::move(bytes));
  };
  for (std::uint32_t number : {1u, 2u, 3u}) store.offer(number, page());
  ASSERT_NE(store.find(1), nullptr);  // found since: it stays

  store.offer(4, page());
  EXPECT_EQ(store.find(4), nullptr) << "read once, with no room";
  store.offer(4, page());
  EXPECT_NE(store.find(4), nullptr) << "read again";
  EXPECT_EQ(store.find(2), nullptr) << "the first page not found since gave way";
  EXPECT_NE(store.find(1), nullptr);
  EXPECT_NE(store.find(3), nullptr);
}

// A file the page cache does not hold is read ahead: its table's data pages
// and the pages of the index a lookup searches, once per file known; one it
// holds is not. Either way the rows are the file's.
TEST(FileCache, AFileThePageCacheDoesNotHoldIsReadAhead) {
  test_support::TempDir folder;
  const fs::path file = folder / "calls.mdb";
  jw::write_database(Calls(ManyCalls("K")), file);
  {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    std::array<std::uint8_t, jet::kPageSize> page{};
    iovec into{page.data(), page.size()};
    const bool still_held = ::preadv2(fd, &into, 1, jet::kPageSize, RWF_NOWAIT) > 0;
    ::close(fd);
    if (still_held) GTEST_SKIP() << "the page cache keeps this file (tmpfs?)";
  }
  jet::FileCache cold;
  EXPECT_EQ(CallOf(file, cold, 1234), "K1234");
  const std::uint64_t advised = cold.bytes_read_ahead();
  EXPECT_GT(advised, 0u);
  EXPECT_LE(advised, fs::file_size(file));
  EXPECT_EQ(CallOf(file, cold, 2999), "K2999");
  EXPECT_EQ(cold.bytes_read_ahead(), advised) << "the same statement's pages, advised once";

  jet::FileCache warm;
  EXPECT_EQ(CallOf(file, warm, 1234), "K1234");
  EXPECT_EQ(warm.bytes_read_ahead(), 0u);
}

}  // namespace
