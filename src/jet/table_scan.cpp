// SPDX-License-Identifier: GPL-3.0-or-later
// The table scan. A listed page that is no data page of the table means a
// damaged file.
#include "jet/table_scan.h"

#include "jet/row_location.h"
#include "jet/text.h"
#include "jet/usage_map.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table,
                const std::function<void(const RowView&)>& visit) {
  // The wrapper returns true for every row, so the scan runs to the end of the table unless
  // something throws.
  scan_table_while(file, table, [&](const RowView& row) {
    visit(row);
    return true;
  });
}

void fail_page_of_another_table(const Page& page, const TableDefinition& table) {
  // Failing through the page's own bytes ties the error to that page; the owner it records is
  // quoted in the message.
  page.bytes().fail("the usage map of table '" + to_utf8(table.name) +
                    "' lists this page, but it belongs to another table (the one defined on page " +
                    std::to_string(page.bytes().u32(format::data_page::kOwner)) + ")");
}

std::vector<std::uint32_t> scanned_pages(const PageFile& file, const TableDefinition& table) {
  return read_usage_map(file, table.owned_pages, table.name);
}

void scan_table_while(const PageFile& file, const TableDefinition& table,
                      const std::function<bool(const RowView&)>& visit) {
  // Instantiates the header's template with a std::function, so callers that hold one share the
  // same loop and owner check.
  scan_rows_while(file, table, visit);
}

}  // namespace jet
