// SPDX-License-Identifier: GPL-3.0-or-later
// Index keys and index pages: sorted entries cut into prefix-compressed leaf
// pages, linked to their neighbours, with node levels above them up to one root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_pages.h"
#include "table_layout.h"

namespace jetwriter {

// The sortable key of one value (flag byte, then the value's bytes), or throws
// WriteError when the column's type cannot be indexed by this writer.
std::string index_key(const ColumnLayout& column, const Cell& cell, bool descending);
// Whether the writer can build an index on a column of this type.
bool indexable(jet::ColumnType type);

struct IndexEntry {
  std::string bytes;  // key, then the row's data page (3 bytes BE) and row number
  std::uint32_t row_number;
};

struct IndexTree {
  std::uint32_t root = 0;
  std::vector<std::uint32_t> pages;  // every leaf and node page
  std::size_t entries = 0;
};

// Writes the index pages over `entries`, which must be sorted by their bytes, for
// the table whose definition is at `tdef_page`. Takes the entries' bytes.
IndexTree build_index_tree(PageStore& store, std::uint32_t tdef_page, std::vector<IndexEntry>& entries);

}  // namespace jetwriter
