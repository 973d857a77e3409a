// SPDX-License-Identifier: GPL-3.0-or-later
// Usage map rows and their bitmap pages (layout: usage_map:: in jet/format.h).
#include "usage_map.h"

#include <string>

#include "jet/format.h"
#include "jetwriter/jet_writer.h"

namespace jetwriter {

using namespace jet::format::usage_map;

// Chooses the row's form by the distance from the first page to the last, not by how many pages
// there are, so two pages far apart already need a reference map. Only that form allocates from
// the store, one bitmap page for each slot in use.
Bytes usage_map_row(PageStore& store, const std::vector<std::uint32_t>& pages) {
  Bytes row(kRowSize, 0);
  if (pages.empty() || pages.back() - pages.front() < kInlineMapPages) {
    const std::uint32_t start = pages.empty() ? 0 : pages.front();
    row[kKind] = kInline;
    put_u32(row.data() + kInlineFirstPage, start);
    for (std::uint32_t page : pages) {
      const std::uint32_t bit = page - start;
      // Counted from `start`: with start 100, page 109 is bit 9, so byte 1 gets the mask 0x02.
      row[kInlineBitmap + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return row;
  }
  row[kKind] = kReference;
  const std::size_t slots = (kRowSize - kReferencePages) / kReferencePageSize;
  std::vector<std::uint32_t> bitmap_pages(slots, 0);
  for (std::uint32_t page : pages) {
    const std::size_t slot = page / kPagesPerBitmapPage;
    if (slot >= slots) throw WriteError("the file would have more pages than a usage map can list");
    // Zero means no bitmap page yet; a slot without listed pages keeps it in the row.
    if (bitmap_pages[slot] == 0) {
      bitmap_pages[slot] = store.allocate();
      mark_page(store.page(bitmap_pages[slot]), jet::PageType::UsageBitmap);
    }
    const std::size_t bit = page % kPagesPerBitmapPage;
    store.page(bitmap_pages[slot])[kBitmapPageBitmap + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
  }
  for (std::size_t slot = 0; slot < slots; ++slot) {
    put_u32(row.data() + kReferencePages + kReferencePageSize * slot, bitmap_pages[slot]);
  }
  return row;
}

}  // namespace jetwriter
