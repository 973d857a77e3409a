// One page of an index's B-tree (layout: index_page:: in jet/format.h), checked
// whole when it is read, before a lookup trusts any of it: a damaged page must
// end a lookup with an error, never make it find fewer rows or other rows.
//
// An entry is the page's shared prefix (the first entry's leading bytes)
// followed by its stored bytes; the first entry is stored whole. Entries are
// sorted and packed back to back, so a search is a binary search over byte
// positions: from any position, the next set bit of the entry-end bitmap marks
// where the next entry starts.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "jet/page_file.h"
#include "jet/table_definition.h"

namespace jet {

// The index whose pages a lookup reads: what the checks need to know of it.
class IndexOf {
 public:
  IndexOf(const TableDefinition& table, const RealIndex& index);

  const TableDefinition& table() const { return table_; }
  // Keys equal in two entries are damage (Nulls aside).
  bool unique_key() const { return unique_key_; }
  // The key layout is known when every key column is of a type with a fixed
  // key size: the size of the value after each column's flag byte.
  bool layout_known() const { return layout_known_; }
  std::size_t column_count() const { return column_count_; }
  std::size_t value_size(std::size_t column) const { return value_sizes_[column]; }
  bool ascending(std::size_t column) const;

  // "index 'PrimaryKey' of table 'QSO - Master'", for messages.
  std::string describe() const;

  // Everything above that the checks of a page depend on, the table's page
  // aside, in one number.
  std::uint64_t signature() const { return signature_; }

 private:
  const TableDefinition& table_;
  const RealIndex& index_;
  bool unique_key_ = false;
  bool layout_known_ = false;
  std::size_t column_count_ = 0;
  std::array<std::uint8_t, format::real_index_entry::kKeyColumnCount> value_sizes_{};
  std::uint64_t signature_ = 0;
};

// An entry's bytes in their two pieces: the shared prefix (empty for the first
// entry) and what the entry stores.
struct EntryBytes {
  std::span<const std::uint8_t> shared;
  std::span<const std::uint8_t> own;
  std::size_t size() const { return shared.size() + own.size(); }
};

// The order of two entries' bytes, as unsigned bytes: <0, 0, >0.
int compare(const EntryBytes& a, const EntryBytes& b);

class IndexPage {
 public:
  // Throws a "Damaged database" error naming the page, the index and its table
  // when the page is no index page of that table, or its entries are not whole,
  // not of the key's layout, or not in ascending order.
  //
  // The checks depend only on the page's bytes and the index, and the sweep
  // reads the same few hundred index pages thousands of times, each query
  // opening the file anew: a fingerprint of each page that passed is kept (in
  // each thread), and a page read again with the same bytes, up to the end of
  // its entries, is not checked again.
  IndexPage(Page page, const IndexOf& of);

  const Page& page() const { return page_; }
  std::uint32_t number() const { return page_.number(); }
  bool is_leaf() const { return page_.type() == PageType::IndexLeaf; }
  std::uint32_t previous() const;
  std::uint32_t next() const;
  std::uint32_t tail() const;

  // Entries are named by where they start; data_end() is past the last one.
  bool empty() const { return data_end_ == format::index_page::kEntries; }
  std::size_t first() const { return format::index_page::kEntries; }
  std::size_t last() const { return last_start_; }
  std::size_t data_end() const { return data_end_; }
  std::size_t end_of(std::size_t start) const { return next_mark(start + 1); }
  // The start of the entry before the one at `start` (not the first).
  std::size_t start_before(std::size_t start) const;

  // Compares the leading bytes of the entry at `start` with the key prefix.
  int compare(std::size_t start, std::span<const std::uint8_t> key) const;
  // The start of the first entry not below the key, or data_end().
  std::size_t lower_bound(std::span<const std::uint8_t> key) const;
  // The pointer in the entry's last four bytes, big-endian: a node entry's
  // child, a leaf entry's row pointer.
  std::uint32_t trailing_pointer(std::size_t start) const;
  // What orders the entry among its level's and bounds its child's entries:
  // the entry without the child pointer that ends a node entry.
  EntryBytes ordering_bytes(std::size_t start) const;

  // Throws a "Damaged database" error naming this page, the index and its table.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  static constexpr std::size_t kBitmapBytes = format::index_page::kEntryBitmapSize;
  static constexpr std::size_t kWords = (kBitmapBytes + 7) / 8;

  void read_bitmap();
  void check_entries();
  std::size_t check_key_layout(std::size_t start, std::size_t end) const;
  std::size_t next_mark(std::size_t position) const;

  Page page_;
  const IndexOf* of_;
  std::span<const std::uint8_t> raw_;
  std::size_t prefix_length_ = 0;
  std::array<std::uint64_t, kWords> words_{};
  std::size_t data_end_ = format::index_page::kEntries;
  std::size_t last_start_ = format::index_page::kEntries;
};

// The search runs at every lookup: defined here to be inlined.

// The first entry end at or after `position` (data_end() when there is none).
inline std::size_t IndexPage::next_mark(std::size_t position) const {
  const std::size_t k = position - format::index_page::kEntries;
  std::size_t w = k / 64;
  if (w >= kWords) return data_end_;
  std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (k % 64));
  while (bits == 0) {
    if (++w == kWords) return data_end_;
    bits = words_[w];
  }
  return format::index_page::kEntries + 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
}

inline int IndexPage::compare(std::size_t start, std::span<const std::uint8_t> key) const {
  const std::size_t stored = end_of(start) - start;
  std::size_t done = 0;
  if (start != format::index_page::kEntries && prefix_length_ > 0) {
    const std::size_t n = std::min(prefix_length_, key.size());
    if (const int c = std::memcmp(raw_.data() + format::index_page::kEntries, key.data(), n); c != 0)
      return c;
    done = n;
    if (done == key.size()) return 0;
  }
  const std::size_t n = std::min(stored, key.size() - done);
  if (const int c = std::memcmp(raw_.data() + start, key.data() + done, n); c != 0) return c;
  return done + n < key.size() ? -1 : 0;
}

inline std::size_t IndexPage::lower_bound(std::span<const std::uint8_t> key) const {
  // Entries starting before `low` are below the key; those from `high` on are not.
  std::size_t low = format::index_page::kEntries;
  std::size_t high = data_end_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t start =
        middle == format::index_page::kEntries ? format::index_page::kEntries : next_mark(middle);
    if (start >= high) {
      high = middle;
    } else if (compare(start, key) < 0) {
      low = end_of(start);
    } else {
      high = start;
    }
  }
  return low;
}

}  // namespace jet
