// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a column's stored bytes into a jet::Value.
#pragma once

#include "jet/long_value.h"
#include "jet/page_file.h"
#include "jet/row.h"
#include "jet/value.h"

namespace jet {

// Memo and OLE values take their stored bytes from `budget`.
Value read_value(const PageFile& file, const TableDefinition& table, const ColumnDefinition& column,
                 const RowView& row, LongValueBudget& budget);

}  // namespace jet
