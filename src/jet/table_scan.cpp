// The table scan. A listed data page that another table owns is skipped (a map
// may still name a page the table has given up); a listed page that is no data
// page at all means a damaged file.
#include "jet/table_scan.h"

#include "jet/row_location.h"
#include "jet/usage_map.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table, const std::function<void(const RowView&)>& visit) {
  scan_table_while(file, table, [&](const RowView& row) {
    visit(row);
    return true;
  });
}

void scan_table_while(const PageFile& file, const TableDefinition& table,
                      const std::function<bool(const RowView&)>& visit) {
  const std::vector<std::uint32_t> pages =
      read_usage_map(file, table.owned_pages, table.name);
  for (const std::uint32_t number : pages) {
    const Page page = file.read(number, PageType::Data, "a data page");
    if (page.bytes().u32(4) != table.page) continue;
    const std::uint16_t rows = row_count(page);
    for (std::uint16_t row = 0; row < rows; ++row) {
      const RowSlot slot = row_slot(page, row);
      const auto located = resolve_row(file, page, slot);
      if (!located) continue;
      if (!visit(RowView(table, located->bytes))) return;
    }
  }
}

}  // namespace jet
