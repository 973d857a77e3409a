// SPDX-License-Identifier: GPL-3.0-or-later
// MSysObjects with the columns Access gives it, of which readers need Id, Name,
// Type, Flags and LvProp, and rows for the "Tables", "Databases" and
// "Relationships" containers, the catalog itself and each user table (Id = the
// table's definition page, parent = the "Tables" container).
#include "catalog.h"

#include "jet/format.h"
#include "table_layout.h"
#include "table_writer.h"

namespace jetwriter {

using jet::ColumnType;
using namespace jet::format::catalog;

namespace {

// Flags is a Long Integer column: the system flag is its sign bit.
constexpr std::int64_t kSystemFlags = static_cast<std::int32_t>(kSystemFlag);
// Above every page number a file of ours reaches.
constexpr std::int64_t kLinkedIdBase = 0x00F00000;

TableLayout catalog_layout() {
  return lay_out_system_table("MSysObjects", {
                                                 {"Id", ColumnType::LongInteger, 4},
                                                 {"ParentId", ColumnType::LongInteger, 4},
                                                 {"Name", ColumnType::Text, 510},
                                                 {"Type", ColumnType::Integer, 2},
                                                 {"DateCreate", ColumnType::DateTime, 8},
                                                 {"DateUpdate", ColumnType::DateTime, 8},
                                                 {"Owner", ColumnType::Binary, 510},
                                                 {"Flags", ColumnType::LongInteger, 4},
                                                 {"Database", ColumnType::Memo, 0},
                                                 {"Connect", ColumnType::Memo, 0},
                                                 {"ForeignName", ColumnType::Text, 510},
                                                 {"RmtInfoShort", ColumnType::Binary, 510},
                                                 {"RmtInfoLong", ColumnType::Ole, 0},
                                                 {"Lv", ColumnType::Ole, 0},
                                                 {"LvProp", ColumnType::Ole, 0},
                                                 {"LvModule", ColumnType::Ole, 0},
                                                 {"LvExtra", ColumnType::Ole, 0},
                                             });
}

Row catalog_row(std::int64_t id, std::int64_t parent, const std::string& name, std::int64_t type,
                std::int64_t flags, double created) {
  Row row(17, Null{});
  row[0] = id;
  row[1] = parent;
  row[2] = name;
  row[3] = type;
  row[4] = DateTime{created};
  row[5] = DateTime{created};
  row[7] = flags;
  return row;
}

}  // namespace

void write_catalog(PageStore& store, std::uint32_t definition_page, std::uint32_t map_page,
                   const std::vector<CatalogTable>& tables, const std::vector<LinkedTable>& linked,
                   double creation_date) {
  std::vector<Row> rows;
  rows.push_back(catalog_row(kTablesContainer, kContainersParent, "Tables", kContainerObject, kSystemFlags,
                             creation_date));
  rows.push_back(catalog_row(kDatabasesContainer, kContainersParent, "Databases", kContainerObject,
                             kSystemFlags, creation_date));
  rows.push_back(catalog_row(kRelationshipsContainer, kContainersParent, "Relationships", kContainerObject,
                             kSystemFlags, creation_date));
  rows.push_back(catalog_row(definition_page, kTablesContainer, "MSysObjects", kTableObject, kSystemFlags,
                             creation_date));
  for (const auto& table : tables) {
    rows.push_back(
        catalog_row(table.definition_page, kTablesContainer, table.name, kTableObject, 0, creation_date));
  }
  // A linked table has no definition page; its Id only has to be unique.
  std::int64_t linked_id = kLinkedIdBase;
  for (const auto& table : linked) {
    Row row = catalog_row(linked_id++, kTablesContainer, table.name, kLinkedTableObject, 0, creation_date);
    row[8] = table.database;
    row[10] = table.foreign_name;
    rows.push_back(std::move(row));
  }
  const TableLayout layout = catalog_layout();
  write_table(store, TablePages{definition_page, map_page}, layout, {}, rows.size(),
              [&](std::size_t i) -> const Row& { return rows[i]; });
}

}  // namespace jetwriter
