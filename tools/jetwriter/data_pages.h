// SPDX-License-Identifier: GPL-3.0-or-later
// Packs rows onto data pages: back to back downward from the end of the page, as
// many as a page holds, each page owned by one table (or marked as long-value
// page).
#pragma once

#include <cstdint>
#include <vector>

#include "byte_io.h"
#include "page_store.h"

namespace jetwriter {

struct RowPointer {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
  // As Jet stores a row pointer (row_pointer:: in jet/format.h).
  std::uint32_t packed() const { return (page << 8) | row; }
};

class RowPages {
 public:
  RowPages(PageStore& store, std::uint32_t owner) : store_(store), owner_(owner) {}

  // Places a row (1..data_page::kMaxRowSize bytes) on the current page, or on a new one when it
  // does not fit.
  RowPointer place(const Bytes& row);
  // Makes an already allocated, still empty page the current one.
  void adopt(std::uint32_t page);
  // Every page these rows use, in ascending order.
  const std::vector<std::uint32_t>& pages() const { return pages_; }

 private:
  void start_page();

  PageStore& store_;
  std::uint32_t owner_;
  std::vector<std::uint32_t> pages_;
  std::size_t rows_on_page_ = 0;
  std::size_t top_ = 0;  // where the last placed row starts
};

}  // namespace jetwriter
