// SPDX-License-Identifier: GPL-3.0-or-later
// The search within an index page, over every page of every index of every
// Access-made sample and of a logbook of our own, against a plain linear search
// over the entries' bytes: for each entry's own key, and keys just beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "jet/catalog.h"
#include "jet/header.h"
#include "jet/index_page.h"
#include "jet/page_file.h"
#include "jet/table_definition.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// An entry's bytes whole: the shared prefix, what it stores, a node's child.
Bytes whole_entry(const jet::IndexPage& page, std::size_t entry) {
  const jet::EntryBytes bytes = page.ordering_bytes(entry);
  Bytes whole(bytes.shared.begin(), bytes.shared.end());
  whole.insert(whole.end(), bytes.own.begin(), bytes.own.end());
  if (!page.is_leaf()) {
    const std::uint32_t child = page.trailing_pointer(entry);
    for (int shift = 24; shift >= 0; shift -= 8) whole.push_back(static_cast<std::uint8_t>(child >> shift));
  }
  return whole;
}

// The first entry whose leading bytes are not below `key`, one entry at a time.
std::size_t linear_lower_bound(const std::vector<Bytes>& entries, const Bytes& key) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Bytes& entry = entries[i];
    const std::size_t n = std::min(entry.size(), key.size());
    const bool below = std::lexicographical_compare(
        entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(n), key.begin(), key.end());
    if (!below) return i;
  }
  return entries.size();
}

// Searches the page for each entry's key and the keys beside it; returns the
// number of searches made.
std::size_t check_searches(const jet::IndexPage& page) {
  std::vector<Bytes> entries;
  for (std::size_t i = 0; i < page.count(); ++i) entries.push_back(whole_entry(page, i));
  std::set<Bytes> keys = {{}, {0x00}, {0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  for (const Bytes& entry : entries) {
    for (std::size_t length :
         {std::size_t{1}, std::size_t{5}, std::size_t{9}, entry.size() - 4, entry.size()}) {
      if (length == 0 || length > entry.size()) continue;
      Bytes key(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(length));
      keys.insert(key);
      Bytes above = key;
      if (above.back() < 0xFF) ++above.back();
      keys.insert(above);
      Bytes below = key;
      if (below.back() > 0) --below.back();
      keys.insert(below);
      Bytes longer = key;
      longer.push_back(0x7F);
      keys.insert(longer);
    }
  }
  for (const Bytes& key : keys) {
    EXPECT_EQ(page.lower_bound(key), linear_lower_bound(entries, key))
        << "page " << page.number() << ", a key of " << key.size() << " bytes";
  }
  return keys.size();
}

// Every page of every index of the file's tables, the catalog's among them,
// found from each index's root; returns the pages searched.
std::size_t check_every_index(const fs::path& file, std::u16string_view password) {
  jet::PageFile pages(file);
  const jet::HeaderPage header = jet::read_header(pages);
  if (!password.empty()) jet::check_password(header, password, pages.name());
  pages.require_whole_pages();
  pages.set_database_key(header.info.database_key);
  std::vector<jet::CatalogTable> tables = jet::Catalog::read(pages).user_tables();
  tables.push_back({u"MSysObjects", 2, false, {}});
  std::size_t searched = 0;
  for (const jet::CatalogTable& table : tables) {
    const jet::TableDefinition definition =
        jet::read_table_definition(pages, table.definition_page, table.name);
    for (const jet::RealIndex& index : definition.real_indexes) {
      const jet::IndexOf of(definition, index);
      std::deque<std::uint32_t> to_read = {index.root_page};
      std::set<std::uint32_t> seen;
      while (!to_read.empty()) {
        const std::uint32_t number = to_read.front();
        to_read.pop_front();
        if (!seen.insert(number).second) continue;
        const jet::IndexPage page(pages.read(number), of);
        SCOPED_TRACE(jet::to_utf8(table.name) + ", page " + std::to_string(number));
        check_searches(page);
        ++searched;
        if (page.is_leaf()) continue;
        for (std::size_t i = 0; i < page.count(); ++i) to_read.push_back(page.trailing_pointer(i));
        if (page.tail() != 0) to_read.push_back(page.tail());
      }
    }
  }
  return searched;
}

std::u16string password_of(const std::string& file) {
  if (file.find("with-password") != std::string::npos) return u"password";
  if (file == "jettoobjects-password-database.mdb") return u"abcd1234";
  return {};
}

TEST(IndexSearch, FindsWhatALinearSearchFindsOnEveryPageOfEverySample) {
  std::size_t searched = 0;
  for (const auto& entry : fs::directory_iterator(test_support::samples_dir() / "jet4")) {
    if (entry.path().extension() != ".mdb") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    searched += check_every_index(entry.path(), password_of(name));
  }
  EXPECT_GT(searched, 20u);
}

// Several levels, number and text keys, pages full of short entries.
TEST(IndexSearch, FindsWhatALinearSearchFindsOnEveryPageOfALogbook) {
  test_support::TempDir folder;
  const fs::path file = folder / "logbook.mdb";
  logbook_maker::LogbookOptions options;
  options.qsos = 20000;
  options.credited = 3000;
  jetwriter::write_database(logbook_maker::make_logbook(options), file);
  EXPECT_GT(check_every_index(file, u""), 40u);
}

}  // namespace
