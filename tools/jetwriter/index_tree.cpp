// Index pages (leaf 0x04, node 0x03). Entries are packed from 0x1E0 and their
// ends marked in the bitmap at 0x1B; every entry after the first on a page leaves
// out the prefix it shares with the first. A node entry is the last entry of its
// child followed by the child's page number, and every child is referenced from
// its parent (no tail pointer), so readers that only walk node entries find
// every leaf. Keys: flag byte 0x7F ascending / 0x80 descending (0x00 / 0xFF for
// Null), then the value big-endian with the sign bit flipped so that unsigned
// byte order is numeric order; descending keys invert the value bytes.
#include "index_tree.h"

#include <algorithm>
#include <cstring>

#include "format_constants.h"

namespace jetwriter {

using namespace format;

bool indexable(std::uint8_t type_code) {
  switch (type_code) {
    case kTypeLong:
    case kTypeInteger:
    case kTypeByte:
    case kTypeDouble:
    case kTypeDateTime:
      return true;
    default:
      return false;
  }
}

std::string index_key(const ColumnLayout& column, const Cell& cell, bool descending) {
  std::string key;
  if (std::holds_alternative<Null>(cell)) {
    key.push_back(static_cast<char>(descending ? 0xFF : 0x00));
    return key;
  }
  key.push_back(static_cast<char>(descending ? 0x80 : 0x7F));
  std::uint8_t value[8];
  std::size_t size = 0;
  switch (column.type_code) {
    case kTypeLong: {
      const auto v =
          static_cast<std::uint32_t>(static_cast<std::int32_t>(std::get<std::int64_t>(cell))) ^ 0x80000000u;
      put_u32_be(value, v);
      size = 4;
      break;
    }
    case kTypeInteger: {
      const auto v =
          (static_cast<std::uint32_t>(static_cast<std::int16_t>(std::get<std::int64_t>(cell))) & 0xFFFF) ^
          0x8000u;
      value[0] = static_cast<std::uint8_t>(v >> 8);
      value[1] = static_cast<std::uint8_t>(v);
      size = 2;
      break;
    }
    case kTypeByte:
      value[0] = static_cast<std::uint8_t>(std::get<std::int64_t>(cell));
      size = 1;
      break;
    case kTypeDouble:
    case kTypeDateTime: {
      double d = 0;
      if (std::holds_alternative<DateTime>(cell))
        d = std::get<DateTime>(cell).days;
      else if (std::holds_alternative<double>(cell))
        d = std::get<double>(cell);
      else
        d = static_cast<double>(std::get<std::int64_t>(cell));
      std::uint64_t bits;
      std::memcpy(&bits, &d, sizeof bits);
      if (bits >> 63)
        bits = ~bits;
      else
        bits ^= 1ull << 63;
      put_u32_be(value, static_cast<std::uint32_t>(bits >> 32));
      put_u32_be(value + 4, static_cast<std::uint32_t>(bits));
      size = 8;
      break;
    }
    default:
      throw WriteError("column \"" + column.name + "\": this type cannot be indexed");
  }
  for (std::size_t i = 0; i < size; ++i) {
    key.push_back(static_cast<char>(descending ? static_cast<std::uint8_t>(~value[i]) : value[i]));
  }
  return key;
}

namespace {

constexpr std::size_t kEntryRoom = kPageSize - kIndexEntriesStart - kIndexPageSlack;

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

void write_page(std::uint8_t* page, std::uint8_t type, std::uint32_t tdef_page,
                const std::vector<std::string>& entries, const PagePlan& plan) {
  page[0] = type;
  page[1] = 0x01;
  put_u32(page + 4, tdef_page);
  put_u16(page + 0x18, static_cast<unsigned>(plan.prefix));
  std::size_t at = 0;
  for (std::size_t k = plan.first; k <= plan.last && !entries.empty(); ++k) {
    const std::size_t skip = k == plan.first ? 0 : plan.prefix;
    const std::string& entry = entries[k];
    std::memcpy(page + kIndexEntriesStart + at, entry.data() + skip, entry.size() - skip);
    at += entry.size() - skip;
    page[kIndexBitmapStart + at / 8] |= static_cast<std::uint8_t>(1u << (at % 8));
  }
  put_u16(page + 2, static_cast<unsigned>(kPageSize - kIndexEntriesStart - at));
}

}  // namespace

IndexTree build_index_tree(PageStore& store, std::uint32_t tdef_page, std::vector<IndexEntry>& entries) {
  IndexTree tree;
  tree.entries = entries.size();

  std::vector<std::string> level;
  level.reserve(entries.size());
  for (auto& entry : entries) level.push_back(std::move(entry.bytes));
  std::uint8_t type = kPageIndexLeaf;
  std::size_t pointer_bytes = 4;  // data page and row

  while (true) {
    std::vector<PagePlan> plans = plan_pages(level, pointer_bytes);
    if (plans.empty()) plans.push_back(PagePlan{});  // an empty table has one empty leaf
    std::vector<std::uint32_t> numbers;
    for (std::size_t p = 0; p < plans.size(); ++p) numbers.push_back(store.allocate());
    for (std::size_t p = 0; p < plans.size(); ++p) {
      std::uint8_t* page = store.page(numbers[p]);
      write_page(page, type, tdef_page, level, plans[p]);
      put_u32(page + 0x0C, p > 0 ? numbers[p - 1] : 0);
      put_u32(page + 0x10, p + 1 < plans.size() ? numbers[p + 1] : 0);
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
      entry.resize(entry.size() + 4);
      put_u32_be(reinterpret_cast<std::uint8_t*>(entry.data() + entry.size() - 4), numbers[p]);
      parents.push_back(std::move(entry));
    }
    level = std::move(parents);
    type = kPageIndexNode;
    pointer_bytes += 4;  // and the child page
  }
  std::sort(tree.pages.begin(), tree.pages.end());
  return tree;
}

}  // namespace jetwriter
