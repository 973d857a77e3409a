// Cracking a row into fields (layout: row:: in jet/format.h).
#include "jet/row.h"

#include "jet/text.h"

namespace jet {

// Locates the row's tail from its last byte backwards: null mask, variable-column count, offset
// table. has_value and field rely on the positions and bounds settled here.
RowView::RowView(const TableDefinition& table, CheckedBytes row) : table_(&table), row_(row) {
  column_count_ = row_.u16(format::row::kColumnCount);
  // Rounds up to whole bytes: 10 columns take 2. In a 20-byte row the mask then starts at 18, the
  // variable count at 16, off(0) at 14 and off(1) at 12.
  const std::size_t mask_length = (static_cast<std::size_t>(column_count_) + 7) / 8;
  if (mask_length + 2 > row_.size()) {
    row_.fail("a row of table '" + to_utf8(table.name) + "' is too short for its " +
              std::to_string(column_count_) + " columns");
  }
  mask_start_ = row_.size() - mask_length;
  if (table.var_column_count > 0) {
    if (mask_start_ < 4)
      row_.fail("a row of table '" + to_utf8(table.name) + "' has no room for its variable columns");
    var_count_ = row_.u16(mask_start_ - 2);
    var_table_end_ = mask_start_ - 2;
    // off(0..n-1) and the end-of-data offset must fit before the count.
    if ((static_cast<std::size_t>(var_count_) + 1) * 2 + 2 > var_table_end_) {
      row_.fail("a row of table '" + to_utf8(table.name) + "' lists " + std::to_string(var_count_) +
                " variable columns, more than fit the row");
    }
  }
}

bool RowView::has_value(const ColumnDefinition& column) const {
  if (column.number >= column_count_) return false;
  // Column 10 is bit 2 of the mask's second byte.
  return (row_.u8(mask_start_ + column.number / 8) >> (column.number % 8) & 1) != 0;
}

CheckedBytes RowView::field(const ColumnDefinition& column) const {
  if (column.is_fixed()) {
    // A Boolean has no stored bytes; its value is the mask bit. Other fixed columns return their
    // bytes even when Null, so ask has_value first.
    if (column.type == ColumnType::Boolean || column.number >= column_count_) return row_.sub(0, 0);
    return row_.sub(format::row::kFixedArea + static_cast<std::size_t>(column.fixed_offset), column.length);
  }
  if (column.var_index >= var_count_) return row_.sub(0, 0);
  // Offsets run backwards. Reading off(var_index + 1) stays in bounds because the constructor made
  // room for one more offset than there are columns.
  const auto offset_at = [&](std::size_t k) { return row_.u16(var_table_end_ - 2 * (k + 1)); };
  const std::size_t start = offset_at(column.var_index);
  const std::size_t end = offset_at(static_cast<std::size_t>(column.var_index) + 1);
  // An end before the start would wrap the unsigned length below.
  if (end < start || end > mask_start_) {
    row_.fail("the value of column '" + to_utf8(column.name) + "' of table '" + to_utf8(table_->name) +
              "' has the impossible bounds " + std::to_string(start) + ".." + std::to_string(end));
  }
  return row_.sub(start, end - start);
}

}  // namespace jet
