// SPDX-License-Identifier: GPL-3.0-or-later
// Data and long-value pages (layout: data_page:: in jet/format.h). Rows are
// packed without gaps in row-number order, downward from the end of the page.
#include "data_pages.h"

#include <cstring>

namespace jetwriter {

using namespace jet::format::data_page;
using jet::kPageSize;
using jet::format::any_page::kFreeSpace;

// Fills pages with rows from the end downward while the table of row offsets grows up towards
// them. place works on the last page in pages_ and gets a new one through start_page and adopt;
// rows_on_page_ and top_ describe that page alone.
void RowPages::start_page() { adopt(store_.allocate()); }

void RowPages::adopt(std::uint32_t number) {
  std::uint8_t* page = store_.page(number);
  mark_page(page, jet::PageType::Data);
  put_u32(page + kOwner, owner_);
  put_u16(page + kFreeSpace, kPageSize - kRowTable);
  pages_.push_back(number);
  rows_on_page_ = 0;
  top_ = kPageSize;
}

RowPointer RowPages::place(const Bytes& row) {
  // Counts the new row's table entry as well; an exact fit is accepted and leaves no free space.
  const bool fits = !pages_.empty() && rows_on_page_ < kMaxRows &&
                    kRowTable + kRowTableEntrySize * (rows_on_page_ + 1) + row.size() <= top_;
  // The fit is not checked again, so a row must fit an empty page.
  if (!fits) start_page();
  std::uint8_t* page = store_.page(pages_.back());
  top_ -= row.size();
  std::memcpy(page + top_, row.data(), row.size());
  put_u16(page + kRowTable + kRowTableEntrySize * rows_on_page_, static_cast<unsigned>(top_));
  ++rows_on_page_;
  put_u16(page + kRowCount, static_cast<unsigned>(rows_on_page_));
  put_u16(page + kFreeSpace, static_cast<unsigned>(top_ - kRowTable - kRowTableEntrySize * rows_on_page_));
  return RowPointer{pages_.back(), static_cast<std::uint8_t>(rows_on_page_ - 1)};
}

}  // namespace jetwriter
