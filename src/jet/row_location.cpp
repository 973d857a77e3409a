// SPDX-License-Identifier: GPL-3.0-or-later
// Row slots and overflow pointers.
#include "jet/row_location.h"

namespace jet {

using namespace format::data_page;

namespace {

// Overflow rows point at other rows; a chain longer than this is a damaged file.
constexpr int kMaxOverflowHops = 8;

}  // namespace

std::uint16_t row_count(const Page& page) { return page.bytes().u16(kRowCount); }

RowSlot row_slot(const Page& page, std::uint16_t row) {
  const CheckedBytes bytes = page.bytes();
  const std::uint16_t count = row_count(page);
  if (row >= count) {
    bytes.fail("row " + std::to_string(row) + " does not exist (the page holds " + std::to_string(count) +
               " rows)");
  }
  const std::uint16_t word = bytes.u16(kRowTable + kRowTableEntrySize * static_cast<std::size_t>(row));
  RowSlot slot;
  slot.row = row;
  slot.table_end =
      static_cast<std::uint16_t>(kRowTable + kRowTableEntrySize * static_cast<std::size_t>(count));
  slot.start = word & kRowOffsetMask;
  slot.end = row == 0 ? static_cast<std::uint16_t>(kPageSize)
                      : static_cast<std::uint16_t>(
                            bytes.u16(kRowTable + kRowTableEntrySize * static_cast<std::size_t>(row - 1)) &
                            kRowOffsetMask);
  slot.deleted = (word & kDeletedFlag) != 0;
  slot.overflow = (word & kOverflowFlag) != 0;
  return slot;
}

CheckedBytes row_bytes(const Page& page, const RowSlot& slot) {
  if (slot.start < slot.table_end || slot.end > kPageSize || slot.start > slot.end) {
    page.bytes().fail("row " + std::to_string(slot.row) + " has the impossible bounds " +
                      std::to_string(slot.start) + ".." + std::to_string(slot.end));
  }
  return page.bytes().sub(slot.start, static_cast<std::size_t>(slot.end - slot.start));
}

std::optional<LocatedRow> resolve_row(const PageFile& file, const Page& page, const RowSlot& slot) {
  if (slot.deleted) return std::nullopt;
  Page current = page;
  RowSlot current_slot = slot;
  for (int hop = 0; hop <= kMaxOverflowHops; ++hop) {
    CheckedBytes bytes = row_bytes(current, current_slot);
    if (bytes.size() == 0) return std::nullopt;  // an empty slot holds no row
    if (!current_slot.overflow) return LocatedRow{current, bytes};
    // The row's bytes are a row pointer to its target.
    const std::uint8_t target_row = bytes.u8(format::row_pointer::kRow);
    const std::uint32_t target_page = bytes.u24(format::row_pointer::kPage);
    current = file.read(target_page, PageType::Data, "the target of an overflow row");
    // The target carries the deleted flag so that scans pass over it; here it is wanted.
    current_slot = row_slot(current, target_row);
  }
  page.bytes().fail("overflow rows point at each other in a loop");
}

std::optional<LocatedRow> locate_row(const PageFile& file, std::uint32_t page_number, std::uint8_t row) {
  const Page page = file.read(page_number, PageType::Data, "a data page");
  return resolve_row(file, page, row_slot(page, row));
}

}  // namespace jet
