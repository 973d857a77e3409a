// SPDX-License-Identifier: GPL-3.0-or-later
// Index pages (layout: index_page:: in jet/format.h). Every child is referenced
// from its parent (no tail pointer), so readers that only walk node entries find
// every leaf. Keys are encoded by the engine's jet/index_key.h.
#include "index_tree.h"

#include <algorithm>
#include <cstring>

#include "jet/format.h"
#include "jet/index_key.h"

namespace jetwriter {

using namespace jet::format;
using jet::ColumnType;
using jet::kPageSize;

bool indexable(ColumnType type) {
  switch (type) {
    case ColumnType::LongInteger:
    case ColumnType::Integer:
    case ColumnType::Byte:
    case ColumnType::Double:
    case ColumnType::DateTime:
      return true;
    default:
      return false;
  }
}

std::string index_key(const ColumnLayout& column, const Cell& cell, bool descending) {
  if (std::holds_alternative<Null>(cell)) {
    return std::string(
        1, static_cast<char>(descending ? index_key::kNullDescending : index_key::kNullAscending));
  }
  // The cell as the engine's value of the column's type; the row encoder has
  // checked that it fits.
  jet::Value value;
  const auto number = [&] {
    if (const auto* days = std::get_if<DateTime>(&cell)) return days->days;
    if (const auto* real = std::get_if<double>(&cell)) return *real;
    return static_cast<double>(std::get<std::int64_t>(cell));
  };
  switch (column.type_code) {
    case ColumnType::LongInteger:
      value = static_cast<std::int32_t>(std::get<std::int64_t>(cell));
      break;
    case ColumnType::Integer:
      value = static_cast<std::int16_t>(std::get<std::int64_t>(cell));
      break;
    case ColumnType::Byte:
      value = static_cast<std::uint8_t>(std::get<std::int64_t>(cell));
      break;
    case ColumnType::Double:
      value = number();
      break;
    case ColumnType::DateTime:
      value = jet::DateTime{number()};
      break;
    default:
      throw WriteError("column \"" + column.name + "\": this type cannot be indexed");
  }
  const std::optional<std::vector<std::uint8_t>> key = jet::encode_key(value, !descending);
  return std::string(key->begin(), key->end());
}

namespace {

// Room left unused at the end of each index page, as Access leaves some.
constexpr std::size_t kIndexPageSlack = 16;
constexpr std::size_t kEntryRoom = kPageSize - index_page::kEntries - kIndexPageSlack;

std::size_t common_prefix(const std::string& a, const std::string& b, std::size_t limit) {
  std::size_t n = 0;
  limit = std::min({limit, a.size(), b.size()});
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

struct PagePlan {
  std::size_t first = 0;  // entries [first, last]
  std::size_t last = 0;
  std::size_t prefix = 0;
};

// Cuts sorted entries into pages, greedily. `pointer_bytes` trail each entry
// after its key; the shared prefix never reaches into them. The prefix of a
// sorted page is that of its first and last entries, and it only shrinks as the
// page grows, so once an entry does not fit no later one will.
std::vector<PagePlan> plan_pages(const std::vector<std::string>& entries, std::size_t pointer_bytes) {
  std::vector<PagePlan> plans;
  std::size_t i = 0;
  while (i < entries.size()) {
    PagePlan plan{i, i, 0};
    std::size_t total_length = entries[i].size();
    const std::size_t first_key = entries[i].size() - pointer_bytes;
    for (std::size_t k = i + 1; k < entries.size(); ++k) {
      const std::size_t key_length = std::min(first_key, entries[k].size() - pointer_bytes);
      const std::size_t prefix = common_prefix(entries[i], entries[k], key_length);
      const std::size_t length = total_length + entries[k].size();
      const std::size_t stored = length - (k - i) * prefix;
      if (stored > kEntryRoom) break;
      total_length = length;
      plan.last = k;
      plan.prefix = prefix;
    }
    plans.push_back(plan);
    i = plan.last + 1;
  }
  return plans;
}

void write_page(std::uint8_t* page, jet::PageType type, std::uint32_t tdef_page,
                const std::vector<std::string>& entries, const PagePlan& plan) {
  mark_page(page, type);
  put_u32(page + index_page::kOwner, tdef_page);
  put_u16(page + index_page::kPrefixLength, static_cast<unsigned>(plan.prefix));
  std::size_t at = 0;
  for (std::size_t k = plan.first; k <= plan.last && !entries.empty(); ++k) {
    const std::size_t skip = k == plan.first ? 0 : plan.prefix;
    const std::string& entry = entries[k];
    std::memcpy(page + index_page::kEntries + at, entry.data() + skip, entry.size() - skip);
    at += entry.size() - skip;
    page[index_page::kEntryBitmap + at / 8] |= static_cast<std::uint8_t>(1u << (at % 8));
  }
  put_u16(page + any_page::kFreeSpace, static_cast<unsigned>(kPageSize - index_page::kEntries - at));
}

}  // namespace

IndexTree build_index_tree(PageStore& store, std::uint32_t tdef_page, std::vector<IndexEntry>& entries) {
  IndexTree tree;
  tree.entries = entries.size();

  std::vector<std::string> level;
  level.reserve(entries.size());
  for (auto& entry : entries) level.push_back(std::move(entry.bytes));
  jet::PageType type = jet::PageType::IndexLeaf;
  std::size_t pointer_bytes = index_page::kRowPointerSize;

  while (true) {
    std::vector<PagePlan> plans = plan_pages(level, pointer_bytes);
    if (plans.empty()) plans.push_back(PagePlan{});  // an empty table has one empty leaf
    std::vector<std::uint32_t> numbers;
    for (std::size_t p = 0; p < plans.size(); ++p) numbers.push_back(store.allocate());
    for (std::size_t p = 0; p < plans.size(); ++p) {
      std::uint8_t* page = store.page(numbers[p]);
      write_page(page, type, tdef_page, level, plans[p]);
      put_u32(page + index_page::kPreviousPage, p > 0 ? numbers[p - 1] : 0);
      put_u32(page + index_page::kNextPage, p + 1 < plans.size() ? numbers[p + 1] : 0);
      tree.pages.push_back(numbers[p]);
    }
    if (plans.size() == 1) {
      tree.root = numbers[0];
      break;
    }
    std::vector<std::string> parents;
    parents.reserve(plans.size());
    for (std::size_t p = 0; p < plans.size(); ++p) {
      std::string entry = level[plans[p].last];
      entry.resize(entry.size() + index_page::kChildPointerSize);
      put_u32_be(reinterpret_cast<std::uint8_t*>(entry.data() + entry.size() - index_page::kChildPointerSize),
                 numbers[p]);
      parents.push_back(std::move(entry));
    }
    level = std::move(parents);
    type = jet::PageType::IndexNode;
    pointer_bytes += index_page::kChildPointerSize;
  }
  std::sort(tree.pages.begin(), tree.pages.end());
  return tree;
}

}  // namespace jetwriter
