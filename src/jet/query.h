// SPDX-License-Identifier: GPL-3.0-or-later
// Planning a parsed SELECT against one table: the columns it selects, the column
// each condition compares and the way its rows are found (an index lookup when a
// condition fits an index, a scan otherwise). That plan does not depend on the
// conditions' values, so it is made once for a statement; each query converts
// its values and runs the plan as a Cursor.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "jet/cursor.h"
#include "jet/database.h"
#include "jet/page_file.h"
#include "jet/sql.h"
#include "jet/table_definition.h"

namespace jet {

struct StatementPlan;

// Throws jet::Error when the parameter is missing or given to a statement that
// has no placeholder.
void check_parameter(const sql::SelectStatement& statement, const std::optional<std::u16string>& parameter);

// `table` is the definition of the statement's table, which the plan keeps.
// Throws jet::Error for a selected column the table does not have; a condition
// on a column it does not have is refused by open_cursor, in its turn.
std::shared_ptr<const StatementPlan> plan_statement(std::shared_ptr<const TableDefinition> table,
                                                    const sql::SelectStatement& statement);
// The index the plan's lookups search, or nullptr when it scans the table.
const RealIndex* lookup_index(const StatementPlan& plan);

// `values` are the statement's conditions' values (see sql::condition_values),
// in their order; the cursor keeps `file` and the plan. Throws jet::Error for a statement that does not fit
// the table (an unknown column, a parameter missing or too many, a value of the wrong type).
Cursor open_cursor(std::shared_ptr<const PageFile> file, std::shared_ptr<const StatementPlan> plan,
                   std::span<const sql::Literal> values, const std::optional<std::u16string>& parameter,
                   Access access);

}  // namespace jet
