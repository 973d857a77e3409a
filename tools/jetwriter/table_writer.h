// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one whole table: its rows on data pages, its long values, its index
// trees, its usage maps and finally its definition page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "page_store.h"
#include "table_layout.h"

namespace jetwriter {

struct IndexSpec {
  std::string name;
  std::size_t column = 0;  // position in the layout
  bool primary_key = false;
  bool unique = false;
  bool descending = false;
};

// Checks the table's indexes against its layout; throws WriteError naming them.
std::vector<IndexSpec> resolve_indexes(const TableLayout& layout, const std::vector<Index>& indexes);

struct TablePages {
  std::uint32_t definition = 0;  // the TDEF page
  std::uint32_t maps = 0;        // the page holding the table's usage-map rows
};

// Reserves the definition and map pages of a table; its other pages follow them.
TablePages reserve_table_pages(PageStore& store);

// Writes the table onto `pages` and the pages allocated after them. `row_at(i)`
// gives row i of `row_count`.
void write_table(PageStore& store, const TablePages& pages, const TableLayout& layout,
                 const std::vector<IndexSpec>& indexes, std::size_t row_count,
                 const std::function<const Row&(std::size_t)>& row_at);

}  // namespace jetwriter
