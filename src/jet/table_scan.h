// Reading every row of a table in storage order: the data pages its usage map
// lists, in ascending page order, and the rows of each page in slot order.
#pragma once

#include <functional>

#include "jet/page_file.h"
#include "jet/row.h"
#include "jet/table_definition.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table, const std::function<void(const RowView&)>& visit);

// The same, stopping as soon as `visit` returns false.
void scan_table_while(const PageFile& file, const TableDefinition& table,
                      const std::function<bool(const RowView&)>& visit);

}  // namespace jet
