// Type 0 (inline): 00, start page, bitmap of 512 pages from the start. Type 1
// (reference): 01, then the page numbers of bitmap pages (05 01 00 00 + 4092
// bytes), page j covering pages j*32736 .. (j+1)*32736-1.
#include "usage_map.h"

#include <string>

#include "format_constants.h"
#include "jetwriter/jet_writer.h"

namespace jetwriter {

using namespace format;

Bytes usage_map_row(PageStore& store, const std::vector<std::uint32_t>& pages) {
  Bytes row(kUsageMapRowSize, 0);
  if (pages.empty() || pages.back() - pages.front() < kInlineMapPages) {
    const std::uint32_t start = pages.empty() ? 0 : pages.front();
    row[0] = 0x00;
    put_u32(row.data() + 1, start);
    for (std::uint32_t page : pages) {
      const std::uint32_t bit = page - start;
      row[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return row;
  }
  row[0] = 0x01;
  const std::size_t slots = (kUsageMapRowSize - 1) / 4;
  std::vector<std::uint32_t> bitmap_pages(slots, 0);
  for (std::uint32_t page : pages) {
    const std::size_t slot = page / kBitmapPagePages;
    if (slot >= slots) throw WriteError("the file would have more pages than a usage map can list");
    if (bitmap_pages[slot] == 0) {
      bitmap_pages[slot] = store.allocate();
      std::uint8_t* bitmap = store.page(bitmap_pages[slot]);
      bitmap[0] = kPageUsageBitmap;
      bitmap[1] = 0x01;
    }
    const std::size_t bit = page % kBitmapPagePages;
    store.page(bitmap_pages[slot])[4 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
  }
  for (std::size_t slot = 0; slot < slots; ++slot) put_u32(row.data() + 1 + 4 * slot, bitmap_pages[slot]);
  return row;
}

}  // namespace jetwriter
