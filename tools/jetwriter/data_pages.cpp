// Data and long-value pages. Row i ends where row i-1 starts (row 0 at the page
// end), so rows are packed without gaps in row-number order.
#include "data_pages.h"

#include <cstring>

#include "format_constants.h"

namespace jetwriter {

using namespace format;

void RowPages::start_page() { adopt(store_.allocate()); }

void RowPages::adopt(std::uint32_t number) {
  std::uint8_t* page = store_.page(number);
  page[0] = kPageData;
  page[1] = 0x01;
  put_u32(page + 4, owner_);
  put_u16(page + 2, kPageSize - kDataPageHeader);
  pages_.push_back(number);
  rows_on_page_ = 0;
  top_ = kPageSize;
}

RowPointer RowPages::place(const Bytes& row) {
  const bool fits = !pages_.empty() && rows_on_page_ < kMaxRowsPerPage &&
                    kDataPageHeader + 2 * (rows_on_page_ + 1) + row.size() <= top_;
  if (!fits) start_page();
  std::uint8_t* page = store_.page(pages_.back());
  top_ -= row.size();
  std::memcpy(page + top_, row.data(), row.size());
  put_u16(page + kDataPageHeader + 2 * rows_on_page_, static_cast<unsigned>(top_));
  ++rows_on_page_;
  put_u16(page + 0x0C, static_cast<unsigned>(rows_on_page_));
  put_u16(page + 2, static_cast<unsigned>(top_ - kDataPageHeader - 2 * rows_on_page_));
  return RowPointer{pages_.back(), static_cast<std::uint8_t>(rows_on_page_ - 1)};
}

}  // namespace jetwriter
