// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one row of cells into the bytes of a Jet 4.0 row, checking every value
// against its column. Memo values too long for the row go to long-value pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data_pages.h"
#include "table_layout.h"

namespace jetwriter {

class RowEncoder {
 public:
  RowEncoder(const TableLayout& layout, PageStore& store);

  // The row's bytes. Throws WriteError naming the table, row and column of a
  // value that does not fit.
  Bytes encode(const Row& row, std::size_t row_number);

  // Long-value pages of each column (empty for all but Memo/OLE columns).
  const std::vector<std::uint32_t>& long_value_pages(std::size_t column) const;

 private:
  Bytes store_long_value(std::size_t column, const Bytes& data);

  const TableLayout& layout_;
  std::vector<std::unique_ptr<RowPages>> long_values_;
};

// "table "T", row 3, column "C"" for messages.
std::string cell_context(const TableLayout& layout, std::size_t row_number, std::size_t column);

}  // namespace jetwriter
