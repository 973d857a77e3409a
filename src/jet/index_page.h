// SPDX-License-Identifier: GPL-3.0-or-later
// One page of an index's B-tree (layout: index_page:: in jet/format.h), checked
// whole when it is read, before a lookup trusts any of it: a damaged page must
// end a lookup with an error, never make it find fewer rows or other rows.
//
// An entry is the page's shared prefix (the first entry's leading bytes)
// followed by its stored bytes; the first entry is stored whole. Entries are
// sorted and packed back to back; the entry-end bitmap is read once into the
// offsets of the entries, over which a search is a binary search. Since every
// entry starts with the shared prefix, a search compares the key with the
// prefix once and each entry by what it stores.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "jet/page_file.h"
#include "jet/table_definition.h"

namespace jet {

// The index whose pages a lookup reads: what the checks need to know of it.
class IndexOf {
 public:
  IndexOf(const TableDefinition& table, const RealIndex& index);

  const TableDefinition& table() const { return table_; }
  // Keys equal in two entries are damage (Nulls aside), for a key of known layout.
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
  // The checks depend only on the page's bytes and the index: a page kept
  // between opens is kept checked (page_store.h) and comes here once.
  IndexPage(Page page, const IndexOf& of);

  const Page& page() const { return page_; }
  std::uint32_t number() const { return page_.number(); }
  bool is_leaf() const { return leaf_; }
  std::uint32_t previous() const { return previous_; }
  std::uint32_t next() const { return next_; }
  std::uint32_t tail() const { return tail_; }

  // Entries are numbered in their order, from 0 to count() - 1.
  std::size_t count() const { return ends_.size() - 1; }
  bool empty() const { return count() == 0; }
  std::size_t last() const { return count() - 1; }

  // Compares the leading bytes of entry `entry` with the key prefix.
  int compare(std::size_t entry, std::span<const std::uint8_t> key) const;
  // The first entry not below the key prefix, or count().
  std::size_t lower_bound(std::span<const std::uint8_t> key) const;
  // The pointer in the entry's last four bytes, big-endian: a node entry's
  // child, a leaf entry's row pointer.
  std::uint32_t trailing_pointer(std::size_t entry) const;
  // What orders the entry among its level's and bounds its child's entries:
  // the entry without the child pointer that ends a node entry.
  EntryBytes ordering_bytes(std::size_t entry) const;

  // The memory the page's decoding holds besides the page object.
  std::size_t decoded_size() const { return ends_.capacity() * sizeof(std::uint16_t); }

  // Throws a "Damaged database" error naming this page, the index and its table.
  [[noreturn]] void fail(const IndexOf& of, const std::string& what) const;

 private:
  void read_bitmap(const IndexOf& of);
  void check_entries(const IndexOf& of) const;
  std::size_t key_length(const IndexOf& of, std::size_t start, std::size_t shared, std::size_t length,
                         std::size_t& flags_end) const;
  void check_pointers(const IndexOf& of, std::size_t start, std::size_t length, std::size_t key) const;
  std::size_t entry_key(const IndexOf& of, std::size_t start, std::size_t stored, std::size_t first_key,
                        bool key_in_prefix) const;
  // Fails naming the entry at `start`: "BEFOREthe entry at offset START WHAT";
  // out of line, so that the checks' loop builds no message.
  [[noreturn, gnu::cold, gnu::noinline]] void refuse_entry(const IndexOf& of, std::size_t start,
                                                           const std::string& what,
                                                           const char* before = "") const;
  // Where the entry's bytes begin, and where those after the shared prefix do.
  std::size_t start_of(std::size_t entry) const {
    return entry == 0 ? format::index_page::kEntries : ends_[entry];
  }
  std::size_t own_start(std::size_t entry) const { return ends_[entry]; }
  std::size_t end_of(std::size_t entry) const { return ends_[entry + 1]; }
  int compare_own(std::size_t entry, std::span<const std::uint8_t> rest) const;

  Page page_;
  CheckedBytes bytes_;  // the page's, through which every read goes
  std::size_t prefix_length_ = 0;
  bool leaf_ = false;
  std::uint32_t previous_ = 0;
  std::uint32_t next_ = 0;
  std::uint32_t tail_ = 0;
  // Where the first entry's bytes after the shared prefix begin, then the end
  // of each entry, where the next begins.
  std::vector<std::uint16_t> ends_;
};

// The search runs at every lookup: defined here to be inlined.

namespace index_search {
// memcmp's order, without a call for the few bytes of a number key.
inline int compare_bytes(std::span<const std::uint8_t> a, const std::uint8_t* b) {
  if (a.size() > 16) return std::memcmp(a.data(), b, a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}
}  // namespace index_search

// Compares what the entry stores after the shared prefix with the rest of a key
// whose leading bytes equal the prefix.
inline int IndexPage::compare_own(std::size_t entry, std::span<const std::uint8_t> rest) const {
  const std::size_t start = own_start(entry);
  const std::size_t n = std::min(end_of(entry) - start, rest.size());
  if (const int c = index_search::compare_bytes(bytes_.sub(start, n).raw(), rest.data()); c != 0) return c;
  return n < rest.size() ? -1 : 0;
}

inline int IndexPage::compare(std::size_t entry, std::span<const std::uint8_t> key) const {
  const std::size_t n = std::min(prefix_length_, key.size());
  const CheckedBytes prefix = bytes_.sub(format::index_page::kEntries, n);
  if (const int c = index_search::compare_bytes(prefix.raw(), key.data()); c != 0) return c;
  if (n == key.size()) return 0;
  return compare_own(entry, key.subspan(n));
}

inline std::size_t IndexPage::lower_bound(std::span<const std::uint8_t> key) const {
  // Every entry starts with the shared prefix: a key below it is below all of
  // them, a key above it above all of them.
  const std::size_t n = std::min(prefix_length_, key.size());
  const CheckedBytes prefix = bytes_.sub(format::index_page::kEntries, n);
  if (const int c = index_search::compare_bytes(prefix.raw(), key.data()); c != 0) return c > 0 ? 0 : count();
  if (n == key.size()) return 0;
  const std::span<const std::uint8_t> rest = key.subspan(n);
  // Entries before `low` are below the key; those from `high` on are not.
  std::size_t low = 0;
  std::size_t high = count();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (compare_own(middle, rest) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace jet
