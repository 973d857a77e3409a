// SPDX-License-Identifier: GPL-3.0-or-later
// Cracking a row into fields (layout: row:: in jet/format.h).
//
// A row's layout is checked against its table's definition before any field is
// read: the column count, the null mask, the fixed area and the variable-offset
// table must agree with each other and with the row's length, so that a damaged
// row ends the query instead of giving another column's bytes. Rows written
// before columns were added hold fewer columns; those of a table whose columns
// were deleted keep the deleted columns' bytes and places, so that for them the
// checks are bounds, and for every other table equalities.
#include "jet/row.h"

#include <bit>
#include <cstring>

#include "jet/text.h"

namespace jet {
namespace {

// The end of the fixed area of a row holding the columns numbered below `count`.
std::size_t fixed_area_end(const TableDefinition& table, std::uint16_t count) {
  if (count >= table.max_column_count) return table.fixed_area_end;
  std::size_t end = 0;
  for (const auto& column : table.columns) {
    if (column.number >= count) break;  // columns are in number order
    if (column.is_fixed() && column.type != ColumnType::Boolean)
      end = std::max<std::size_t>(end, std::size_t{column.fixed_offset} + column.length);
  }
  return end;
}

}  // namespace

RowView::RowView(const TableDefinition& table, CheckedBytes row) : table_(&table), row_(row) {
  const auto fail = [&](const std::string& what) {
    row_.fail("a row of table '" + to_utf8(table.name) + "' " + what);
  };
  column_count_ = row_.u16(format::row::kColumnCount);
  if (column_count_ > table.max_column_count) {
    fail("holds " + std::to_string(column_count_) + " columns, more than the table's " +
         std::to_string(table.max_column_count));
  }
  const std::size_t mask_length = (static_cast<std::size_t>(column_count_) + 7) / 8;
  if (mask_length + 2 > row_.size())
    fail("is too short for its " + std::to_string(column_count_) + " columns");
  mask_start_ = row_.size() - mask_length;
  if (column_count_ % 8 != 0 && row_.u8(row_.size() - 1) >> (column_count_ % 8) != 0)
    fail("marks columns beyond its " + std::to_string(column_count_) + " in its null mask");
  const bool exact = has_every_column(table);
  const std::size_t fixed_end = format::row::kFixedArea + fixed_area_end(table, column_count_);
  if (table.var_column_count == 0) {
    if (exact ? mask_start_ != fixed_end : mask_start_ < fixed_end) {
      fail("has " + std::to_string(mask_start_) + " bytes before its null mask, where its fixed area takes " +
           std::to_string(fixed_end));
    }
    return;
  }
  if (mask_start_ < 4) fail("has no room for its variable columns");
  var_count_ = row_.u16(mask_start_ - 2);
  var_table_end_ = mask_start_ - 2;
  // off(0..n-1) and the end-of-data offset must fit before the count.
  if ((static_cast<std::size_t>(var_count_) + 1) * 2 + 2 > var_table_end_) {
    fail("lists " + std::to_string(var_count_) + " variable columns, more than fit the row");
  }
  if (var_count_ > table.var_column_count) {
    fail("lists " + std::to_string(var_count_) + " variable columns, more than the table's " +
         std::to_string(table.var_column_count));
  }
  // The offsets, first to last, then the end of the data, which lies before
  // them; all of it, and the null mask, was found inside the row above.
  const std::uint8_t* raw = row_.raw().data();
  // Little-endian is the machine's own order: each offset is one load.
  static_assert(std::endian::native == std::endian::little);
  const auto offset_at = [&](std::size_t k) {
    std::uint16_t offset;
    std::memcpy(&offset, raw + var_table_end_ - 2 * (k + 1), sizeof offset);
    return static_cast<std::size_t>(offset);
  };
  const std::size_t data_end_at = var_table_end_ - 2 * (static_cast<std::size_t>(var_count_) + 1);
  std::size_t previous = offset_at(0);
  if (exact ? previous != fixed_end : previous < fixed_end) {
    fail("starts its variable data at offset " + std::to_string(previous) +
         ", where its fixed area ends at " + std::to_string(fixed_end));
  }
  for (std::size_t k = 1; k <= var_count_; ++k) {
    const std::size_t offset = offset_at(k);
    if (offset < previous) {
      fail("has variable-column offsets out of order: " + std::to_string(previous) + " then " +
           std::to_string(offset));
    }
    previous = offset;
  }
  if (previous > data_end_at) {
    fail("ends its variable data at offset " + std::to_string(previous) + ", past the offset table at " +
         std::to_string(data_end_at));
  }
  // A Null variable column takes no bytes, and a text not in the compressed
  // form two a character; a place listed for a column the row lacks is one the
  // definition does not know, unless columns were deleted.
  const std::uint8_t* mask = raw + mask_start_;
  std::size_t listed = 0;
  for (const std::uint16_t index : table.variable_columns) {
    const ColumnDefinition& column = table.columns[index];
    if (column.number >= column_count_) break;  // in number order
    ++listed;
    if (column.var_index >= var_count_) continue;
    const std::size_t start = offset_at(column.var_index);
    const std::size_t length = offset_at(column.var_index + 1u) - start;
    if ((mask[column.number / 8] >> (column.number % 8) & 1) == 0) {
      if (length != 0)
        fail("holds bytes for column '" + to_utf8(column.name) + "', which its null mask says is Null");
      continue;
    }
    if (column.type == ColumnType::Text && length % 2 != 0 &&
        !(length >= 2 && raw[start] == format::text::kCompressedMark[0] &&
          raw[start + 1] == format::text::kCompressedMark[1])) {
      fail("holds " + std::to_string(length) + " bytes of plain text for column '" + to_utf8(column.name) +
           "', which takes two a character");
    }
  }
  if (exact && listed != var_count_) {
    fail("lists " + std::to_string(var_count_) + " variable columns, but holds " + std::to_string(listed));
  }
}

bool RowView::has_value(const ColumnDefinition& column) const {
  if (column.number >= column_count_) return false;
  // Column 10 is bit 2 of the mask's second byte.
  return (row_.u8(mask_start_ + column.number / 8) >> (column.number % 8) & 1) != 0;
}

CheckedBytes RowView::field(const ColumnDefinition& column) const {
  if (column.is_fixed()) {
    if (column.type == ColumnType::Boolean || column.number >= column_count_) return row_.sub(0, 0);
    return row_.sub(format::row::kFixedArea + static_cast<std::size_t>(column.fixed_offset), column.length);
  }
  if (column.var_index >= var_count_) return row_.sub(0, 0);
  // The constructor checked that the offsets ascend and stay before the offset table.
  const auto offset_at = [&](std::size_t k) { return row_.u16(var_table_end_ - 2 * (k + 1)); };
  const std::size_t start = offset_at(column.var_index);
  const std::size_t end = offset_at(static_cast<std::size_t>(column.var_index) + 1);
  return row_.sub(start, end - start);
}

}  // namespace jet
