// SPDX-License-Identifier: GPL-3.0-or-later
// Reading both kinds of usage map (layout: usage_map:: in jet/format.h).
#include "jet/usage_map.h"

#include "jet/row_location.h"
#include "jet/text.h"

namespace jet {

using namespace format::usage_map;

namespace {

// Turns a stored bitmap into a list of page numbers. read_usage_map finds the map's row, tells
// from its kind whether the bits lie in that row or on separate pages, and hands each run of bits
// to add_bits with the page its first bit stands for. Both add the table's name to their errors
// through owner_of.
std::string owner_of(std::u16string_view table) { return "table '" + to_utf8(table) + "'"; }

void add_bits(const PageFile& file, const CheckedBytes& bitmap, std::uint64_t first_page,
              std::u16string_view table, std::vector<std::uint32_t>& pages) {
  const auto raw = bitmap.raw();
  for (std::size_t byte = 0; byte < raw.size(); ++byte) {
    if (raw[byte] == 0) continue;
    for (int bit = 0; bit < 8; ++bit) {
      if ((raw[byte] >> bit & 1) == 0) continue;
      // Bits count from the lowest: with first_page 100, bit 3 of byte 2 is page 100 + 16 + 3 =
      // 119. The sum is 64 bits wide, so it cannot wrap before the check below.
      const std::uint64_t page = first_page + byte * 8 + static_cast<std::uint64_t>(bit);
      if (page >= file.page_count()) {
        file.fail("the usage map of " + owner_of(table) + " lists page " + std::to_string(page) +
                  ", which lies beyond the end of the file (" + std::to_string(file.page_count()) +
                  " pages; a truncated file?)");
      }
      pages.push_back(static_cast<std::uint32_t>(page));
    }
  }
}

}  // namespace

std::vector<std::uint32_t> read_usage_map(const PageFile& file, RowPointer pointer,
                                          std::u16string_view table) {
  const auto row = locate_row(file, pointer.page, pointer.row);
  if (!row) file.fail("the usage map of " + owner_of(table) + " is a deleted row");
  const CheckedBytes& map = row->bytes;
  std::vector<std::uint32_t> pages;
  const std::uint8_t kind = map.u8(kKind);
  if (kind == kInline) {
    // Must come before the subtraction below, which would go below zero for a shorter row.
    if (map.size() < kInlineBitmap)
      map.fail("the usage map of " + owner_of(table) + " is shorter than its header");
    add_bits(file, map.sub(kInlineBitmap, map.size() - kInlineBitmap), map.u32(kInlineFirstPage), table,
             pages);
  } else if (kind == kReference) {
    for (std::size_t slot = 0; kReferencePages + kReferencePageSize * (slot + 1) <= map.size(); ++slot) {
      const std::uint32_t bitmap_page = map.u32(kReferencePages + kReferencePageSize * slot);
      // An unused slot adds no pages but keeps its place: slot 2 starts at 2 * kPagesPerBitmapPage
      // even when slots 0 and 1 are zero.
      if (bitmap_page == 0) continue;
      const Page bitmap = file.read(bitmap_page, PageType::UsageBitmap, "a usage bitmap");
      add_bits(file, bitmap.bytes().sub(kBitmapPageBitmap, kPageSize - kBitmapPageBitmap),
               static_cast<std::uint64_t>(slot) * kPagesPerBitmapPage, table, pages);
    }
  } else {
    map.fail("the usage map of " + owner_of(table) + " has the unknown type " + std::to_string(kind));
  }
  return pages;
}

}  // namespace jet
