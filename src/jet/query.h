// Planning a parsed SELECT against one table: the columns it selects, the values
// its conditions compare with, and the way its rows are found (an index lookup
// when a condition fits an index, a scan otherwise). The plan runs as a Cursor.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "jet/catalog.h"
#include "jet/cursor.h"
#include "jet/database.h"
#include "jet/page_file.h"
#include "jet/sql.h"
#include "jet/table_definition.h"

namespace jet {

// `table` is the definition of the statement's table; like `file`, it must
// outlive the cursor. `values` are its conditions' values (see
// sql::reuse_parse), in their order. Throws jet::Error for a statement that does
// not fit the table (an unknown column, a parameter missing or too many, a value
// of the wrong type).
Cursor open_cursor(const PageFile& file, const TableDefinition& table, const sql::SelectStatement& statement,
                   std::span<const sql::LiteralValue> values, const std::optional<std::u16string>& parameter,
                   Access access);

}  // namespace jet
