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

// Walks the entries of one index page in order without copying them. An entry is
// the page's shared prefix (the first entry's leading bytes) followed by its
// stored bytes; the first entry is stored whole.
class EntryCursor {
 public:
  explicit EntryCursor(const Page& page) : bytes_(page.bytes()), prefix_length_(bytes_.u16(kPrefixLength)) {}

  // Moves to the next entry; false after the last one.
  bool next() {
    const std::size_t bits = (kEntries - kEntryBitmap) * 8;
    for (++bit_; bit_ < bits; ++bit_) {
      const std::uint8_t byte = bytes_.u8(kEntryBitmap + bit_ / 8);
      if (byte == 0) {
        bit_ |= 7;  // skip the rest of an empty bitmap byte
        continue;
      }
      if ((byte >> (bit_ % 8) & 1) == 0) continue;
      const std::size_t end = kEntries + bit_;
      if (end > kPageSize) bytes_.fail("an index entry ends at " + std::to_string(end) + ", past the end of the page");
      start_ = end_;
      end_ = end;
      if (start_ == kEntries && prefix_length_ > end_ - kEntries) {
        bytes_.fail("the shared key prefix is longer than the first index entry");
      }
      return true;
    }
    return false;
  }

  std::size_t size() const { return start_ == kEntries ? end_ - start_ : prefix_length_ + (end_ - start_); }

  std::uint8_t at(std::size_t i) const {
    if (start_ == kEntries || i >= prefix_length_) {
      const std::size_t stored = start_ == kEntries ? i : i - prefix_length_;
      return bytes_.u8(start_ + stored);
    }
    return bytes_.u8(kEntries + i);
  }

  // Compares the entry's leading bytes with the key prefix.
  int compare(std::span<const std::uint8_t> key) const {
    const std::size_t n = std::min(size(), key.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint8_t a = at(i);
      if (a != key[i]) return a < key[i] ? -1 : 1;
    }
    return size() < key.size() ? -1 : 0;
  }

  // The page pointer in the entry's last four bytes, big-endian.
  std::uint32_t trailing_pointer() const {
    const std::size_t n = size();
    if (n < 4) bytes_.fail("an index entry is shorter than its page pointer");
    return static_cast<std::uint32_t>(at(n - 4)) << 24 | at(n - 3) << 16 | at(n - 2) << 8 | at(n - 1);
  }

 private:
  CheckedBytes bytes_;
  std::size_t prefix_length_;
  std::size_t bit_ = 0;  // bit 0 is never an entry end
  std::size_t start_ = kEntries;
  std::size_t end_ = kEntries;
};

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
    EntryCursor entry(page);
    bool found = false;
    while (!found && entry.next()) found = entry.compare(key_prefix) >= 0;
    page_number = found ? entry.trailing_pointer() : page.bytes().u32(kTailPage);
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
    EntryCursor entry(page);
    while (entry.next()) {
      const int order = entry.compare(key_prefix);
      if (order < 0) continue;
      if (order > 0) return rows;
      const std::uint32_t pointer = entry.trailing_pointer();
      rows.push_back(IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF)});
    }
    page_number = page.bytes().u32(kNextPage);
    if (page_number == 0) return rows;
    page = file.read(page_number, PageType::IndexLeaf, "the next leaf of an index");
  }
}

}  // namespace jet
