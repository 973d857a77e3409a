// SPDX-License-Identifier: GPL-3.0-or-later
// Reading every row of a table in storage order: the data pages its usage map
// lists, in ascending page order, and the rows of each page in slot order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "jet/page_file.h"
#include "jet/row.h"
#include "jet/row_location.h"
#include "jet/table_definition.h"

namespace jet {

void scan_table(const PageFile& file, const TableDefinition& table,
                const std::function<void(const RowView&)>& visit);

// The same, stopping as soon as `visit` returns false.
void scan_table_while(const PageFile& file, const TableDefinition& table,
                      const std::function<bool(const RowView&)>& visit);

// The data pages of `table` that a scan reads, in order.
std::vector<std::uint32_t> scanned_pages(const PageFile& file, const TableDefinition& table);

// Throws: the usage map of `table` lists `page`, which another table owns. A scan
// could not tell which of the table's rows are missing.
[[noreturn]] void fail_page_of_another_table(const Page& page, const TableDefinition& table);

// scan_table_while for a visitor known where it is called, without the cost of a
// std::function: the catalog is scanned at every open.
template <typename Visit>
void scan_rows_while(const PageFile& file, const TableDefinition& table, Visit&& visit) {
  for (const std::uint32_t number : scanned_pages(file, table)) {
    const Page page = file.read(number, PageType::Data, "a data page");
    if (page.bytes().u32(format::data_page::kOwner) != table.page) fail_page_of_another_table(page, table);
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
