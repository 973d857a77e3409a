// Key encoding and the B-tree descent.
#include "jet/index.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "jet/text.h"

namespace jet {
namespace {

constexpr std::size_t kNextPage = 0x10;
constexpr std::size_t kTailPage = 0x14;
constexpr std::size_t kPrefixLength = 0x18;
constexpr std::size_t kEntryBitmap = 0x1B;
constexpr std::size_t kEntries = 0x1E0;
constexpr std::uint8_t kAscendingFlag = 0x7F;
constexpr std::uint8_t kDescendingFlag = 0x80;
constexpr int kMaxDepth = 32;

// The entries of one index page, with the shared prefix restored.
std::vector<std::vector<std::uint8_t>> read_entries(const Page& page) {
  const CheckedBytes bytes = page.bytes();
  const std::size_t prefix_length = bytes.u16(kPrefixLength);
  std::vector<std::vector<std::uint8_t>> entries;
  std::size_t start = kEntries;
  const CheckedBytes bitmap = bytes.sub(kEntryBitmap, kEntries - kEntryBitmap);
  for (std::size_t k = 1; k < bitmap.size() * 8; ++k) {
    if ((bitmap.u8(k / 8) >> (k % 8) & 1) == 0) continue;
    const std::size_t end = kEntries + k;
    if (end > kPageSize) bytes.fail("an index entry ends at " + std::to_string(end) + ", past the end of the page");
    const CheckedBytes stored = bytes.sub(start, end - start);
    std::vector<std::uint8_t> entry;
    if (!entries.empty() && prefix_length > 0) {
      const auto& first = entries.front();
      if (prefix_length > first.size()) bytes.fail("the shared key prefix is longer than the first index entry");
      entry.assign(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(prefix_length));
    }
    entry.insert(entry.end(), stored.raw().begin(), stored.raw().end());
    entries.push_back(std::move(entry));
    start = end;
  }
  return entries;
}

// Compares the entry's leading bytes with the key prefix.
int compare_prefix(const std::vector<std::uint8_t>& entry, std::span<const std::uint8_t> key) {
  const std::size_t n = std::min(entry.size(), key.size());
  if (const int c = n ? std::memcmp(entry.data(), key.data(), n) : 0; c != 0) return c < 0 ? -1 : 1;
  return entry.size() < key.size() ? -1 : 0;
}

std::uint32_t trailing_u32_be(const CheckedBytes& page, const std::vector<std::uint8_t>& entry) {
  if (entry.size() < 4) page.fail("an index entry is shorter than its page pointer");
  const std::size_t n = entry.size();
  return static_cast<std::uint32_t>(entry[n - 4]) << 24 | entry[n - 3] << 16 | entry[n - 2] << 8 | entry[n - 1];
}

template <typename T>
void put_big_endian(std::vector<std::uint8_t>& out, T bits) {
  for (int shift = static_cast<int>(sizeof(T) * 8) - 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
}

template <typename Unsigned, typename Signed>
void put_signed(std::vector<std::uint8_t>& out, Signed value) {
  const auto bits = static_cast<Unsigned>(static_cast<Unsigned>(value) ^ (Unsigned{1} << (sizeof(Unsigned) * 8 - 1)));
  put_big_endian(out, bits);
}

// IEEE numbers sort as unsigned bytes once positive values get their sign bit
// flipped and negative values get every bit inverted.
template <typename Unsigned, typename Float>
void put_float(std::vector<std::uint8_t>& out, Float value) {
  Unsigned bits;
  std::memcpy(&bits, &value, sizeof bits);
  const Unsigned sign = Unsigned{1} << (sizeof(Unsigned) * 8 - 1);
  bits = (bits & sign) ? static_cast<Unsigned>(~bits) : static_cast<Unsigned>(bits ^ sign);
  put_big_endian(out, bits);
}

}  // namespace

bool has_searchable_key(ColumnType type) {
  switch (type) {
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::LongInteger:
    case ColumnType::Currency:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
      return true;
    default:
      return false;
  }
}

std::optional<std::vector<std::uint8_t>> encode_key(const Value& value, bool ascending) {
  std::vector<std::uint8_t> key;
  key.push_back(ascending ? kAscendingFlag : kDescendingFlag);
  if (const auto* byte = std::get_if<std::uint8_t>(&value)) {
    key.push_back(*byte);
  } else if (const auto* integer = std::get_if<std::int16_t>(&value)) {
    put_signed<std::uint16_t>(key, *integer);
  } else if (const auto* long_integer = std::get_if<std::int32_t>(&value)) {
    put_signed<std::uint32_t>(key, *long_integer);
  } else if (const auto* currency = std::get_if<Currency>(&value)) {
    put_signed<std::uint64_t>(key, currency->ten_thousandths);
  } else if (const auto* single = std::get_if<float>(&value)) {
    put_float<std::uint32_t>(key, *single);
  } else if (const auto* number = std::get_if<double>(&value)) {
    put_float<std::uint64_t>(key, *number);
  } else if (const auto* date = std::get_if<DateTime>(&value)) {
    put_float<std::uint64_t>(key, date->days);
  } else {
    return std::nullopt;
  }
  if (!ascending) {
    for (std::size_t i = 1; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(~key[i]);
  }
  return key;
}

std::vector<IndexedRow> find_rows(const PageFile& file, const TableDefinition& table, const RealIndex& index,
                                  std::span<const std::uint8_t> key_prefix) {
  const std::string where = "an index of table '" + to_utf8(table.name) + "'";
  // Descend: in each node take the first child whose last entry is not below the key.
  std::uint32_t page_number = index.root_page;
  Page page = file.read(page_number);
  std::unordered_set<std::uint32_t> path;
  for (int depth = 0; page.type() != PageType::IndexLeaf; ++depth) {
    if (page.type() != PageType::IndexNode) {
      file.fail("page " + std::to_string(page_number) + " of " + where + " is not an index page");
    }
    if (!path.insert(page_number).second || depth >= kMaxDepth) {
      file.fail("the tree of " + where + " loops back to page " + std::to_string(page_number));
    }
    const auto entries = read_entries(page);
    const auto child = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return compare_prefix(entry, key_prefix) >= 0; });
    page_number = child != entries.end() ? trailing_u32_be(page.bytes(), *child) : page.bytes().u32(kTailPage);
    if (page_number == 0) return {};
    page = file.read(page_number);
  }

  // Walk the leaves from there while entries match.
  std::vector<IndexedRow> rows;
  std::unordered_set<std::uint32_t> seen;
  for (;;) {
    if (!seen.insert(page_number).second) {
      file.fail("the leaves of " + where + " loop back to page " + std::to_string(page_number));
    }
    for (const auto& entry : read_entries(page)) {
      const int order = compare_prefix(entry, key_prefix);
      if (order < 0) continue;
      if (order > 0) return rows;
      const std::uint32_t pointer = trailing_u32_be(page.bytes(), entry);
      rows.push_back(IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF)});
    }
    page_number = page.bytes().u32(kNextPage);
    if (page_number == 0) return rows;
    page = file.read(page_number, PageType::IndexLeaf, "the next leaf of an index");
  }
}

}  // namespace jet
