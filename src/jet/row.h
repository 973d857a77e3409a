// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a table, cracked into its fields (layout: row:: in jet/format.h).
// Columns added after a row was written lie beyond the row's column count and
// read as Null.
#pragma once

#include <cstdint>

#include "jet/checked_bytes.h"
#include "jet/table_definition.h"

namespace jet {

class RowView {
 public:
  RowView(const TableDefinition& table, CheckedBytes row);

  // The null-mask bit: false means Null (for Yes/No: No).
  bool has_value(const ColumnDefinition& column) const;
  // The column's stored bytes (empty for a Null variable column).
  CheckedBytes field(const ColumnDefinition& column) const;
  const CheckedBytes& bytes() const { return row_; }

 private:
  const TableDefinition* table_;
  CheckedBytes row_;
  std::uint16_t column_count_ = 0;
  std::size_t mask_start_ = 0;
  std::uint16_t var_count_ = 0;
  std::size_t var_table_end_ = 0;  // the byte after off(0)
};

}  // namespace jet
