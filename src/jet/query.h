// Running a parsed SELECT against one table: an index lookup when a condition
// fits an index, a scan otherwise, then the remaining conditions and the
// selected columns.
#pragma once

#include <optional>
#include <string>

#include "jet/catalog.h"
#include "jet/database.h"
#include "jet/page_file.h"
#include "jet/sql.h"

namespace jet {

// `table` is the catalog entry of the statement's table.
Result run_select(const PageFile& file, const CatalogTable& table, const sql::SelectStatement& statement,
                  const std::optional<std::u16string>& parameter, Access access);

}  // namespace jet
