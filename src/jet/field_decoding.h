// Turning a column's stored bytes into a jet::Value.
#pragma once

#include "jet/page_file.h"
#include "jet/row.h"
#include "jet/value.h"

namespace jet {

Value read_value(const PageFile& file, const TableDefinition& table, const ColumnDefinition& column,
                 const RowView& row);

}  // namespace jet
