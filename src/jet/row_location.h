// Finding a row's bytes on a data page from the page's row-offset table.
//
// Each slot of the table is a u16: the low 13 bits give the row's start, and a
// row ends where the row before it starts (row 0 at the end of the page). Two flag
// bits mark a deleted row (0x8000) and an overflow row (0x4000), whose bytes are
// a pointer to the row's real place.
#pragma once

#include <cstdint>
#include <optional>

#include "jet/page_file.h"

namespace jet {

struct RowSlot {
  std::uint16_t start = 0;
  std::uint16_t end = 0;
  bool deleted = false;
  bool overflow = false;
};

std::uint16_t row_count(const Page& page);

// Slot `row` of a data page; throws when the row does not exist or its bounds
// are not inside the page.
RowSlot row_slot(const Page& page, std::uint16_t row);

// The row's bytes.
inline CheckedBytes row_bytes(const Page& page, const RowSlot& slot) {
  return page.bytes().sub(slot.start, static_cast<std::size_t>(slot.end - slot.start));
}

// The bytes of row `row` on page `page`, following overflow pointers; nullopt when
// the row is deleted. Used for rows an index or a usage map points at.
struct LocatedRow {
  Page page;
  CheckedBytes bytes;
};
std::optional<LocatedRow> locate_row(const PageFile& file, std::uint32_t page, std::uint8_t row);

// Follows a row slot to the row's bytes (through overflow pointers).
std::optional<LocatedRow> resolve_row(const PageFile& file, const Page& page, const RowSlot& slot);

}  // namespace jet
