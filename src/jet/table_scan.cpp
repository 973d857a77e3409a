// The table scan. A listed page that is not one of this table's data pages is
// skipped: usage maps may still name pages the table has given up.
#include "jet/table_scan.h"

#include "jet/row_location.h"
#include "jet/text.h"
#include "jet/usage_map.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table, const std::function<void(const RowView&)>& visit) {
  const std::vector<std::uint32_t> pages =
      read_usage_map(file, table.owned_pages, "table '" + to_utf8(table.name) + "'");
  for (const std::uint32_t number : pages) {
    const Page page = file.read(number);
    if (page.type() != PageType::Data || page.bytes().u32(4) != table.page) continue;
    const std::uint16_t rows = row_count(page);
    for (std::uint16_t row = 0; row < rows; ++row) {
      const RowSlot slot = row_slot(page, row);
      const auto located = resolve_row(file, page, slot);
      if (!located) continue;
      visit(RowView(table, located->bytes));
    }
  }
}

}  // namespace jet
