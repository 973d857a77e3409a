// SPDX-License-Identifier: GPL-3.0-or-later
// Index lookups: an equality on the first column of an index, found by descending
// the index's B-tree from its root and walking the leaves while keys match.
//
// The pages' layout is drawn under index_page:: in jet/format.h. Entries greater
// than every node entry live under the node's tail page.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "jet/index_key.h"
#include "jet/page_file.h"
#include "jet/table_definition.h"

namespace jet {

struct IndexedRow {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
  std::uint32_t leaf = 0;  // the leaf page that holds the entry
};

// The rows of a lookup, in order. Most lookups find a few, which need no
// allocation.
class IndexedRows {
 public:
  void push_back(const IndexedRow& row) {
    if (many_.empty() && count_ < few_.size()) {
      few_[count_++] = row;
      return;
    }
    if (many_.empty()) many_.assign(few_.begin(), few_.end());
    many_.push_back(row);
  }
  std::size_t size() const { return many_.empty() ? count_ : many_.size(); }
  bool empty() const { return size() == 0; }
  const IndexedRow* begin() const { return many_.empty() ? few_.data() : many_.data(); }
  const IndexedRow* end() const { return begin() + size(); }
  const IndexedRow& operator[](std::size_t i) const { return begin()[i]; }

 private:
  std::array<IndexedRow, 8> few_;
  std::size_t count_ = 0;
  std::vector<IndexedRow> many_;
};

// When no entry starts with the key: the entries beside where it would stand,
// the last one below it and the first above it (fewer at an end of the index),
// each with its first key column's bytes. An entry whose key was changed, but
// not out of order, is one of them: the row it leads to holds another key.
struct EntryBeside {
  IndexedRow row;
  ColumnKey key;
};
struct EntriesBeside {
  std::array<EntryBeside, 2> entries;
  std::size_t count = 0;
};

class IndexOf;

// The rows whose entry starts with `key_prefix`, in index order; when there are
// none, and `beside` is given, the entries beside go there. `key_prefix` is
// the first key column's key; `of` is what the index's pages are checked
// against, IndexOf(table, index), made once for the lookups of a statement.
IndexedRows find_rows(const PageFile& file, const RealIndex& index, const IndexOf& of,
                      std::span<const std::uint8_t> key_prefix, EntriesBeside* beside = nullptr);

}  // namespace jet
