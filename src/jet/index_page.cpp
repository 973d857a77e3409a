// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an index page's bitmap, the checks of a whole page and the search
// within one.
#include "jet/index_page.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "jet/index_key.h"
#include "jet/text.h"

namespace jet {
namespace {

namespace layout = format::index_page;
using layout::kEntries;

// The head of an entry's ordering bytes: the first `n` of them (1 to 8) as
// one big-endian number, zeros after them. Of two entries whose heads differ,
// the one with the greater head is the greater (an entry that another starts
// with is the smaller). The word read ends with the n-th byte; for fewer than
// eight it reaches back before the entry, which entries allow: they start
// past the page's header.
std::uint64_t head_of(const std::uint8_t* at, std::size_t n) {
  static_assert(std::endian::native == std::endian::little && kEntries >= 8);
  std::uint64_t word;
  std::memcpy(&word, at + n - 8, sizeof word);
  return __builtin_bswap64(word) << (8 * (8 - n));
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

IndexPage::IndexPage(Page page, const IndexOf& of) : page_(std::move(page)), bytes_(page_.bytes()) {
  const CheckedBytes& bytes = bytes_;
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
  check_entries(of);
}

void IndexPage::fail(const IndexOf& of, const std::string& what) const {
  page_.bytes().fail(of.describe() + ": " + what);
}

void IndexPage::read_bitmap(const IndexOf& of) {
  // Bit k of the bitmap is bit k % 64 of word k / 64 on a little-endian machine.
  static_assert(std::endian::native == std::endian::little);
  constexpr std::size_t kBitmapBytes = layout::kEntryBitmapSize;
  std::array<std::uint64_t, (kBitmapBytes + 7) / 8> words{};
  std::memcpy(words.data(), bytes_.sub(layout::kEntryBitmap, kBitmapBytes).raw().data(), kBitmapBytes);
  words[0] &= ~std::uint64_t{1};  // bit 0 marks nothing
  // Decoded in one pass into room for a mark at every bit, then kept at the
  // size found: the first entry's end of its shared prefix, then each mark.
  std::array<std::uint16_t, kBitmapBytes * 8 + 1> ends;
  std::size_t marks = 0;
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
      ends[++marks] =
          static_cast<std::uint16_t>(kEntries + 64 * w + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }
  const std::size_t data_end = marks == 0 ? kEntries : ends[marks];
  if (data_end > kPageSize) {
    fail(of, "an entry ends at " + std::to_string(data_end) + ", past the end of the page");
  }
  // The free space is counted separately from the bitmap; a bit lost or added
  // at the end shows as a disagreement.
  const std::size_t free_space = bytes_.u16(format::any_page::kFreeSpace);
  if (free_space != kPageSize - data_end) {
    fail(of, "the entry-end bitmap ends the entries at offset " + std::to_string(data_end) +
                 ", but the page's free space of " + std::to_string(free_space) + " bytes ends them at " +
                 std::to_string(kPageSize - std::min(free_space, kPageSize)));
  }
  // The checks refuse a prefix longer than the first entry.
  ends[0] = static_cast<std::uint16_t>(kEntries + std::min(prefix_length_, kPageSize - kEntries));
  ends_.assign(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(marks + 1));
}

// The length of the key of an entry of `length` bytes at `start`, the first
// `shared` of them the shared prefix, by its flag bytes column by column;
// `flags_end` is set past the last flag byte read.
std::size_t IndexPage::key_length(const IndexOf& of, std::size_t start, std::size_t shared,
                                  std::size_t length, std::size_t& flags_end) const {
  std::size_t at = 0;
  for (std::size_t column = 0; column < of.column_count(); ++column) {
    if (at >= length) break;
    const std::uint8_t flag = bytes_.u8(at < shared ? kEntries + at : start + at - shared);
    flags_end = at + 1;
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
  return at;
}

// A leaf entry ends with the row pointer; a node entry with a row pointer and
// its child page (our writer repeats the child pages of the levels below).
void IndexPage::check_pointers(const IndexOf& of, std::size_t start, std::size_t length,
                               std::size_t key) const {
  const std::size_t pointers = length - std::min(key, length);
  const bool fits = is_leaf() ? pointers == layout::kRowPointerSize
                              : pointers >= layout::kRowPointerSize + layout::kChildPointerSize &&
                                    pointers % layout::kChildPointerSize == 0;
  if (key > length || !fits) {
    fail(of, "the entry at offset " + std::to_string(start) + " is " + std::to_string(length) +
                 " bytes long, which its key and pointers cannot fill (two entries run together?)");
  }
}

void IndexPage::check_entries(const IndexOf& of) const {
  if (empty()) return;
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
  const auto is_null = [](std::uint8_t flag) {
    return flag == format::index_key::kNullAscending || flag == format::index_key::kNullDescending;
  };
  const bool null_prefix = prefix_length_ > 0 && is_null(bytes_.u8(kEntries));
  std::size_t flags_end = 0;
  const std::size_t first_key =
      layout_known ? key_length(of, kEntries, 0, first_end - kEntries, flags_end) : 0;
  if (layout_known) check_pointers(of, kEntries, first_end - kEntries, first_key);
  // When the first entry's flag bytes all lie in the shared prefix, so do every
  // entry's, and every key has the first one's length; an entry of the first
  // one's length then leaves its pointers the first one's room.
  const bool key_in_prefix = flags_end <= prefix_length_;
  const std::size_t first_length = first_end - kEntries;
  const bool layout_of_first = !layout_known || key_in_prefix;

  // The entries' bytes, all within the page (read_bitmap); every entry holds the
  // shared prefix, so entries compare by the bytes after it that order them:
  // for the first entry those after its prefix, for the others all they store
  // but a node entry's child pointer.
  const std::uint8_t* const page = bytes_.sub(0, ends_.back()).raw().data();
  const std::size_t prefix = prefix_length_;
  const auto ordering_size = [after_ordering](std::size_t stored) {
    return stored - std::min(stored, after_ordering);
  };
  // An entry storing the first one's bytes after the prefix is long enough for
  // a key, and of the first one's layout when that lies in the prefix (the
  // most entries of most pages); the others' are looked at one by one.
  const std::size_t first_stored = first_length - prefix;
  const auto key_of = [&](std::size_t start, std::size_t stored) {
    return layout_of_first && stored == first_stored ? first_key
                                                     : entry_key(of, start, stored, first_key, key_in_prefix);
  };
  // The entry that ends at `end` against the one before it, byte by byte.
  const auto compare_closely = [&](const std::uint16_t* end) {
    const std::size_t previous = end[-2];
    const std::size_t start = end[-1];
    const std::size_t previous_size = ordering_size(start - previous);
    const std::size_t size = ordering_size(end[0] - start);
    const std::size_t common = std::min(previous_size, size);
    const std::size_t differ = static_cast<std::size_t>(
        std::mismatch(page + previous, page + previous + common, page + start).first - (page + previous));
    if (differ < common ? page[previous + differ] > page[start + differ] : previous_size >= size) {
      refuse_entry(of, start, " is not above the one before it", "its entries are out of order: ");
    }
    // Equal keys differ only in their row pointers, after the key.
    if (!unique_key) return;
    const std::size_t key = key_of(start, end[0] - start);
    const std::size_t previous_key = end == &ends_[2] ? first_key : key_of(previous, start - previous);
    if (prefix + differ >= key && key == previous_key && !(prefix > 0 ? null_prefix : is_null(page[start]))) {
      refuse_entry(of, start, " holds the same key as the one before it, in a unique index");
    }
  };
  // Most entries are told apart from the one before by their heads (head_of)
  // of `head_size` bytes: as many as a key of the first one's layout holds
  // after the prefix, up to eight, in a unique index (both entries hold those
  // bytes whole: check_pointers); up to eight of all in any other. An entry
  // whose head is above the one before's is above it, and holds another key.
  // Every other pair is compared byte by byte.
  const std::size_t head_size = std::min<std::size_t>(
      unique_key ? first_key - std::min(first_key, prefix) : ordering_size(first_stored), 8);
  const auto head_at = [&](std::size_t start, std::size_t size) {
    const std::size_t n = std::min(size, head_size);
    return n == 0 ? 0 : head_of(page + start, n);
  };
  // An entry of the first one's length and layout, the most entries of most
  // pages; no other entry is told apart by its head.
  const std::size_t fast_stored =
      layout_of_first && head_size > 0 ? first_stored : std::numeric_limits<std::size_t>::max();
  // Any other entry, out of line: its layout, then its order and key.
  const auto check_other = [&](const std::uint16_t* end) __attribute__((noinline)) {
    key_of(end[-1], end[0] - end[-1]);
    compare_closely(end);
  };

  // What the entry that ends at `end` stores after the prefix.
  const auto stored_at = [](const std::uint16_t* end) { return std::size_t{end[0]} - end[-1]; };
  const std::uint16_t* const last_end = &ends_.back();
  std::uint64_t previous_head = head_at(ends_[0], ordering_size(first_end - ends_[0]));
  for (const std::uint16_t* end = &ends_[2]; end <= last_end; ++end) {
    // A loop without calls, so that what it needs stays in registers.
    for (; end <= last_end && stored_at(end) == fast_stored; ++end) {
      const std::uint64_t head = head_of(page + end[-1], head_size);
      if (head <= previous_head) break;
      previous_head = head;
    }
    if (end > last_end) break;
    check_other(end);
    previous_head = head_at(end[-1], ordering_size(stored_at(end)));
  }
}

// The key length of an entry whose layout is not the first one's, at `start`
// and storing `stored` bytes after the shared prefix, once it is found to fit.
std::size_t IndexPage::entry_key(const IndexOf& of, std::size_t start, std::size_t stored,
                                 std::size_t first_key, bool key_in_prefix) const {
  const std::size_t pointers =
      is_leaf() ? layout::kRowPointerSize : layout::kRowPointerSize + layout::kChildPointerSize;
  const std::size_t length = prefix_length_ + stored;
  if (length <= pointers) {
    refuse_entry(of, start, " is " + std::to_string(length) + " bytes long, too short for a key");
  }
  if (!of.layout_known()) return first_key;
  std::size_t flags_end = 0;
  const std::size_t key =
      key_in_prefix ? first_key : key_length(of, start, prefix_length_, length, flags_end);
  check_pointers(of, start, length, key);
  return key;
}

void IndexPage::refuse_entry(const IndexOf& of, std::size_t start, const std::string& what,
                             const char* before) const {
  fail(of, before + ("the entry at offset " + std::to_string(start)) + what);
}

std::uint32_t IndexPage::trailing_pointer(std::size_t entry) const {
  static_assert(layout::kRowPointerSize == layout::kChildPointerSize);
  constexpr std::size_t kSize = layout::kChildPointerSize;
  return bytes_.u32_be(end_of(entry) - kSize);
}

EntryBytes IndexPage::ordering_bytes(std::size_t entry) const {
  const std::size_t start = start_of(entry);
  const std::size_t end = end_of(entry) - (is_leaf() ? 0 : layout::kChildPointerSize);
  const std::span<const std::uint8_t> own = bytes_.sub(start, end - start).raw();
  if (entry == 0) return EntryBytes{{}, own};
  return EntryBytes{bytes_.sub(kEntries, prefix_length_).raw(), own};
}

}  // namespace jet
