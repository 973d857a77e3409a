// Reading an index page's bitmap, the checks of a whole page and the search
// within one.
#include "jet/index_page.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "jet/index_key.h"
#include "jet/text.h"

namespace jet {
namespace {

namespace layout = format::index_page;
using layout::kEntries;

// The first position at which the byte runs differ, or their common length.
std::size_t mismatch(const std::uint8_t* a, const std::uint8_t* b, std::size_t length) {
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return i + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
  }
  for (; i < length; ++i) {
    if (a[i] != b[i]) return i;
  }
  return i;
}

// The same for runs of which eight bytes can be read, `b` after `a`: most
// entries of a number key are shorter, and compare as one word.
std::size_t short_mismatch(const std::uint8_t* a, const std::uint8_t* b, std::size_t length) {
  if (length > 8) return mismatch(a, b, length);
  std::uint64_t x;
  std::uint64_t y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
  std::uint64_t differ = x ^ y;  // byte i of the runs in byte i of the words
  static_assert(std::endian::native == std::endian::little);
  if (length < 8) differ &= (std::uint64_t{1} << (8 * length)) - 1;
  return differ == 0 ? length : static_cast<std::size_t>(std::countr_zero(differ)) / 8;
}

std::string hex(std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

}  // namespace

IndexOf::IndexOf(const TableDefinition& table, const RealIndex& index) : table_(table), index_(index) {
  column_count_ = index.columns.size();
  layout_known_ = column_count_ > 0;
  for (std::size_t i = 0; i < column_count_; ++i) {
    const ColumnDefinition* column = nullptr;
    for (const auto& candidate : table.columns) {
      if (candidate.number == index.columns[i].column_number) column = &candidate;
    }
    const std::size_t size = column ? key_value_size(column->type) : 0;
    value_sizes_[i] = static_cast<std::uint8_t>(size);
    if (size == 0) layout_known_ = false;
    // Four bits of size (at most 8) and the direction, per column.
    signature_ = signature_ << 5 | size << 1 | (index.columns[i].ascending ? 1 : 0);
  }
  // Several Nulls may share a key in a unique index, and with more columns a
  // Null may sit in any of them; only a one-column key is checked, and only
  // where its layout tells where the key ends (a text key's does not).
  unique_key_ =
      (index.flags & format::real_index_entry::kFlagUnique) != 0 && column_count_ == 1 && layout_known_;
  static_assert(format::real_index_entry::kKeyColumnCount * 5 + 4 + 2 <= 64);
  signature_ = signature_ << 6 | column_count_ << 2 | (layout_known_ ? 2 : 0) | (unique_key_ ? 1 : 0);
}

bool IndexOf::ascending(std::size_t column) const { return index_.columns[column].ascending; }

std::string IndexOf::describe() const {
  std::size_t number = 0;
  while (number < table_.real_indexes.size() && &table_.real_indexes[number] != &index_) ++number;
  std::string name = "index " + std::to_string(number);
  for (const auto& logical : table_.logical_indexes) {
    if (logical.real_index == number) {
      name = "index '" + to_utf8(logical.name) + "'";
      break;
    }
  }
  return name + " of table '" + to_utf8(table_.name) + "'";
}

int compare(const EntryBytes& a, const EntryBytes& b) {
  // Walk both as one run of bytes each, a piece at a time.
  std::size_t done = 0;
  const std::size_t length = std::min(a.size(), b.size());
  while (done < length) {
    const auto piece = [done](const EntryBytes& e) {
      return done < e.shared.size() ? e.shared.subspan(done) : e.own.subspan(done - e.shared.size());
    };
    const auto x = piece(a);
    const auto y = piece(b);
    const std::size_t n = std::min({x.size(), y.size(), length - done});
    if (const int c = std::memcmp(x.data(), y.data(), n); c != 0) return c;
    done += n;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

SearchKey::SearchKey(std::span<const std::uint8_t> key_bytes) : bytes(key_bytes) {
  const std::size_t size = std::min<std::size_t>(bytes.size(), 8);
  for (std::size_t i = 0; i < size; ++i) word |= std::uint64_t{bytes[i]} << (56 - 8 * i);
}

IndexPage::IndexPage(Page page, const IndexOf& of) : page_(std::move(page)) {
  const CheckedBytes bytes = page_.bytes();
  raw_ = bytes.raw().data();
  if (page_.type() != PageType::IndexNode && page_.type() != PageType::IndexLeaf) {
    fail(of,
         "it is not an index page (its page type is " + std::to_string(static_cast<int>(page_.type())) + ")");
  }
  if (const std::uint32_t owner = bytes.u32(layout::kOwner); owner != of.table().page) {
    fail(of, "the page belongs to another table (the one defined on page " + std::to_string(owner) + ")");
  }
  leaf_ = page_.type() == PageType::IndexLeaf;
  previous_ = bytes.u32(layout::kPreviousPage);
  next_ = bytes.u32(layout::kNextPage);
  tail_ = bytes.u32(layout::kTailPage);
  prefix_length_ = bytes.u16(layout::kPrefixLength);
  read_bitmap(of);
  shortest_own_ = check_entries(of);
}

void IndexPage::fail(const IndexOf& of, const std::string& what) const {
  page_.bytes().fail(of.describe() + ": " + what);
}

void IndexPage::read_bitmap(const IndexOf& of) {
  // Bit k of the bitmap is bit k % 64 of word k / 64 on a little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  constexpr std::size_t kBitmapBytes = layout::kEntryBitmapSize;
  std::array<std::uint64_t, (kBitmapBytes + 7) / 8> words{};
  std::memcpy(words.data(), raw_ + layout::kEntryBitmap, kBitmapBytes);
  words[0] &= ~std::uint64_t{1};  // bit 0 marks nothing
  std::size_t data_end = kEntries;
  std::size_t marks = 0;
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (words[w] == 0) continue;
    data_end = kEntries + 64 * w + 63 - static_cast<std::size_t>(std::countl_zero(words[w]));
    marks += static_cast<std::size_t>(std::popcount(words[w]));
  }
  if (data_end > kPageSize) {
    fail(of, "an entry ends at " + std::to_string(data_end) + ", past the end of the page");
  }
  // The free space is counted separately from the bitmap; a bit lost or added
  // at the end shows as a disagreement.
  const std::size_t free_space = page_.bytes().u16(format::any_page::kFreeSpace);
  if (free_space != kPageSize - data_end) {
    fail(of, "the entry-end bitmap ends the entries at offset " + std::to_string(data_end) +
                 ", but the page's free space of " + std::to_string(free_space) + " bytes ends them at " +
                 std::to_string(kPageSize - std::min(free_space, kPageSize)));
  }
  ends_.resize(marks + 1);
  std::uint16_t* end = ends_.data();
  // The checks refuse a prefix longer than the first entry.
  *end = static_cast<std::uint16_t>(kEntries + std::min(prefix_length_, kPageSize - kEntries));
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
      *++end =
          static_cast<std::uint16_t>(kEntries + 64 * w + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }
  words_readable_ = !empty() && own_start(last()) + 8 <= kPageSize;
}

// Checks the key of the entry [start, end) column by column against the index's
// layout and returns its length; the pointers must fill the rest.
std::size_t IndexPage::check_key_layout(const IndexOf& of, std::size_t start, std::size_t end) const {
  const bool first_entry = start == kEntries;
  const std::size_t shared = first_entry ? 0 : prefix_length_;
  const std::size_t length = shared + (end - start);
  std::size_t at = 0;
  for (std::size_t column = 0; column < of.column_count(); ++column) {
    if (at >= length) break;
    const std::uint8_t flag = at < shared ? raw_[kEntries + at] : raw_[start + at - shared];
    const bool ascending = of.ascending(column);
    if (flag == (ascending ? format::index_key::kAscending : format::index_key::kDescending)) {
      at += 1 + of.value_size(column);
    } else if (flag == (ascending ? format::index_key::kNullAscending : format::index_key::kNullDescending)) {
      at += 1;
    } else {
      fail(of, "the entry at offset " + std::to_string(start) + " has the flag byte " + hex(flag) +
                   " where a key column starts");
    }
  }
  // A leaf entry ends with the row pointer; a node entry with a row pointer and
  // its child page (our writer repeats the child pages of the levels below).
  const std::size_t pointers = length - std::min(at, length);
  const bool fits = is_leaf() ? pointers == layout::kRowPointerSize
                              : pointers >= layout::kRowPointerSize + layout::kChildPointerSize &&
                                    pointers % layout::kChildPointerSize == 0;
  if (at > length || !fits) {
    fail(of, "the entry at offset " + std::to_string(start) + " is " + std::to_string(length) +
                 " bytes long, which its key and pointers cannot fill (two entries run together?)");
  }
  return at;
}

std::size_t IndexPage::check_entries(const IndexOf& of) const {
  if (empty()) return 0;
  const std::size_t first_end = end_of(0);
  const std::size_t pointers =
      is_leaf() ? layout::kRowPointerSize : layout::kRowPointerSize + layout::kChildPointerSize;
  const std::size_t after_ordering = is_leaf() ? 0 : layout::kChildPointerSize;
  if (first_end - kEntries <= pointers) {
    fail(of,
         "the first entry is " + std::to_string(first_end - kEntries) + " bytes long, too short for a key");
  }
  if (prefix_length_ > first_end - kEntries - after_ordering) {
    fail(of, "the shared key prefix is longer than the first entry");
  }
  const bool layout_known = of.layout_known();
  const bool unique_key = of.unique_key();
  const std::size_t first_key = layout_known ? check_key_layout(of, kEntries, first_end) : 0;
  // A one-column key of fixed size whose flag byte all entries share: every
  // entry has the first one's length and key length.
  const bool uniform = layout_known && of.column_count() == 1 && prefix_length_ > 0;
  const std::size_t uniform_stored = first_end - kEntries - prefix_length_;
  const bool null_key = raw_[kEntries] == format::index_key::kNullAscending ||
                        raw_[kEntries] == format::index_key::kNullDescending;

  // Every entry holds the shared prefix, so entries compare by the bytes after
  // it: for the first entry those after its prefix, for the others all they store.
  // The entries the uniform run passed are those of the first entry's length.
  const std::size_t after_run =
      uniform ? uniform_run(uniform_stored, uniform_stored - after_ordering,
                            first_key - std::min(first_key, prefix_length_), unique_key && !null_key)
              : 1;
  const std::uint8_t* previous = raw_ + own_start(after_run - 1);
  std::size_t previous_length = first_end - after_ordering - (kEntries + prefix_length_);
  std::size_t previous_key = first_key;
  std::size_t fewest = uniform_stored;  // what the first entry and the run store
  for (std::size_t entry = after_run; entry < count(); ++entry) {
    const std::size_t start = start_of(entry);
    const std::size_t end = end_of(entry);
    std::size_t key = first_key;
    if (!uniform || end - start != uniform_stored) {
      if (prefix_length_ + (end - start) <= pointers) {
        fail(of, "the entry at offset " + std::to_string(start) + " is " +
                     std::to_string(prefix_length_ + (end - start)) + " bytes long, too short for a key");
      }
      key = layout_known ? check_key_layout(of, start, end) : 0;
      if (uniform) {
        fail(of, "the entry at offset " + std::to_string(start) + " is " +
                     std::to_string(prefix_length_ + (end - start)) +
                     " bytes long, unlike the first entry's " +
                     std::to_string(uniform_stored + prefix_length_) + " (two entries run together?)");
      }
    }
    const std::uint8_t* current = raw_ + start;
    const std::size_t length = end - after_ordering - start;
    const std::size_t common = std::min(previous_length, length);
    const std::size_t differ = start + 8 <= kPageSize ? short_mismatch(previous, current, common)
                                                      : mismatch(previous, current, common);
    if (differ < common ? previous[differ] > current[differ] : previous_length >= length) {
      fail(of, "its entries are out of order: the entry at offset " + std::to_string(start) +
                   " is not above the one before it");
    }
    // Equal keys differ only in their row pointers, after the key.
    if (unique_key && key == previous_key && prefix_length_ + differ >= key) {
      if (!(prefix_length_ > 0 ? null_key
                               : current[0] == format::index_key::kNullAscending ||
                                     current[0] == format::index_key::kNullDescending)) {
        fail(of, "the entry at offset " + std::to_string(start) +
                     " holds the same key as the one before it, in a unique index");
      }
    }
    previous = current;
    previous_length = length;
    previous_key = key;
    fewest = std::min(fewest, end - start);
  }
  return fewest;
}

// The entries of a uniform page in one quick pass, as words: each must store
// `stored` bytes, of which the first `ordering` order it above the entry before
// (and the first `key` of those hold the key, which `distinct` keys must not
// repeat). Returns the first entry after those that passed, which the full
// checks take from there.
std::size_t IndexPage::uniform_run(std::size_t stored, std::size_t ordering, std::size_t key,
                                   bool distinct) const {
  if (ordering == 0 || ordering > 8 || own_start(0) + 8 > kPageSize) return 1;
  const auto shift = static_cast<unsigned>(64 - 8 * ordering);
  // The bits of the key's bytes in a word of `ordering` bytes.
  const std::uint64_t key_bits =
      key == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * std::min(key, ordering)) >> shift;
  const std::uint8_t* raw = raw_;
  const std::uint16_t* ends = ends_.data();  // ends[entry] is where the entry starts
  // The entries that start eight bytes or more before the end of the page.
  std::size_t readable = count();
  while (readable > 1 && std::size_t{ends[readable - 1]} + 8 > kPageSize) --readable;
  std::uint64_t previous = index_search::word_at(raw + ends[0]) >> shift;
  for (std::size_t entry = 1; entry < readable; ++entry) {
    const std::size_t start = ends[entry];
    if (ends[entry + 1] - start != stored) return entry;
    const std::uint64_t current = index_search::word_at(raw + start) >> shift;
    if (current <= previous || (distinct && ((current ^ previous) & key_bits) == 0)) return entry;
    previous = current;
  }
  return readable;
}

std::uint32_t IndexPage::trailing_pointer(std::size_t entry) const {
  static_assert(layout::kRowPointerSize == layout::kChildPointerSize);
  constexpr std::size_t kSize = layout::kChildPointerSize;
  const std::uint8_t* at = raw_ + end_of(entry) - kSize;  // the checks left room for it
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

EntryBytes IndexPage::ordering_bytes(std::size_t entry) const {
  const std::size_t start = start_of(entry);
  const std::size_t end = end_of(entry) - (is_leaf() ? 0 : layout::kChildPointerSize);
  const std::span<const std::uint8_t> raw(raw_, kPageSize);
  if (entry == 0) return EntryBytes{{}, raw.subspan(start, end - start)};
  return EntryBytes{raw.subspan(kEntries, prefix_length_), raw.subspan(start, end - start)};
}

}  // namespace jet
