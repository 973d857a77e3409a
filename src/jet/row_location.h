// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a row's bytes on a data page from the page's row table (layout:
// data_page:: in jet/format.h). An overflow row's bytes point at the row's real
// place; that target carries the deleted flag, so that scans pass over it, and is
// read through its pointer.
#pragma once

#include <cstdint>
#include <optional>

#include "jet/page_file.h"

namespace jet {

struct RowSlot {
  std::uint16_t row = 0;
  std::uint16_t table_end = 0;  // the first byte after the row-offset table
  std::uint16_t start = 0;
  std::uint16_t end = 0;
  bool deleted = false;
  bool overflow = false;
};

std::uint16_t row_count(const Page& page);

// Slot `row` of a data page; throws when the row does not exist.
RowSlot row_slot(const Page& page, std::uint16_t row);

// The row's bytes; throws when its bounds are not inside the page.
CheckedBytes row_bytes(const Page& page, const RowSlot& slot);

// The bytes of row `row` on page `page`, following overflow pointers; nullopt when
// the row is deleted or its slot is empty. Used for rows an index or a usage map points at.
struct LocatedRow {
  Page page;
  CheckedBytes bytes;
};
std::optional<LocatedRow> locate_row(const PageFile& file, std::uint32_t page, std::uint8_t row);

// Follows a row slot to the row's bytes (through overflow pointers).
std::optional<LocatedRow> resolve_row(const PageFile& file, const Page& page, const RowSlot& slot);

}  // namespace jet
