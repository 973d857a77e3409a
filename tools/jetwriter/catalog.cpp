// MSysObjects with the columns Access gives it, of which readers need Id, Name,
// Type, Flags and LvProp, and rows for the "Tables", "Databases" and
// "Relationships" containers, the catalog itself and each user table (Id = the
// table's definition page, parent = the "Tables" container).
#include "catalog.h"

#include "format_constants.h"
#include "table_layout.h"
#include "table_writer.h"

namespace jetwriter {

using namespace format;

namespace {

constexpr std::int64_t kSystemFlag = static_cast<std::int32_t>(0x80000000u);
constexpr std::int64_t kContainerParent = 0x0F000000;
constexpr std::int64_t kTablesContainer = 0x0F000001;

TableLayout catalog_layout() {
  return lay_out_system_table("MSysObjects", {
                                                 {"Id", kTypeLong, 4},
                                                 {"ParentId", kTypeLong, 4},
                                                 {"Name", kTypeText, 510},
                                                 {"Type", kTypeInteger, 2},
                                                 {"DateCreate", kTypeDateTime, 8},
                                                 {"DateUpdate", kTypeDateTime, 8},
                                                 {"Owner", kTypeBinary, 510},
                                                 {"Flags", kTypeLong, 4},
                                                 {"Database", kTypeMemo, 0},
                                                 {"Connect", kTypeMemo, 0},
                                                 {"ForeignName", kTypeText, 510},
                                                 {"RmtInfoShort", kTypeBinary, 510},
                                                 {"RmtInfoLong", kTypeOle, 0},
                                                 {"Lv", kTypeOle, 0},
                                                 {"LvProp", kTypeOle, 0},
                                                 {"LvModule", kTypeOle, 0},
                                                 {"LvExtra", kTypeOle, 0},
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
                   const std::vector<CatalogTable>& tables, double creation_date) {
  std::vector<Row> rows;
  rows.push_back(catalog_row(kTablesContainer, kContainerParent, "Tables", 3, kSystemFlag, creation_date));
  rows.push_back(catalog_row(0x0F000002, kContainerParent, "Databases", 3, kSystemFlag, creation_date));
  rows.push_back(catalog_row(0x0F000003, kContainerParent, "Relationships", 3, kSystemFlag, creation_date));
  rows.push_back(
      catalog_row(definition_page, kTablesContainer, "MSysObjects", 1, kSystemFlag, creation_date));
  for (const auto& table : tables) {
    rows.push_back(catalog_row(table.definition_page, kTablesContainer, table.name, 1, 0, creation_date));
  }
  const TableLayout layout = catalog_layout();
  write_table(store, TablePages{definition_page, map_page}, layout, {}, rows.size(),
              [&](std::size_t i) -> const Row& { return rows[i]; });
}

}  // namespace jetwriter
