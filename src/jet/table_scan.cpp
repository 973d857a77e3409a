// The table scan. A listed data page that another table owns is skipped (a map
// may still name a page the table has given up); a listed page that is no data
// page at all means a damaged file.
#include "jet/table_scan.h"

#include "jet/row_location.h"
#include "jet/usage_map.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table,
                const std::function<void(const RowView&)>& visit) {
  scan_table_while(file, table, [&](const RowView& row) {
    visit(row);
    return true;
  });
}

std::vector<std::uint32_t> scanned_pages(const PageFile& file, const TableDefinition& table) {
  return read_usage_map(file, table.owned_pages, table.name);
}

void scan_table_while(const PageFile& file, const TableDefinition& table,
                      const std::function<bool(const RowView&)>& visit) {
  scan_rows_while(file, table, visit);
}

}  // namespace jet
