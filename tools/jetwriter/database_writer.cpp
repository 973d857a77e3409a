// SPDX-License-Identifier: GPL-3.0-or-later
// write_database: the page plan of a whole file. Page 0 header, page 1 global
// usage map, pages 2 and 3 the catalog's definition and maps; then each user
// table (definition, maps, data, long values, index pages, bitmap pages); then
// the catalog's rows, which need every table's definition page. Nothing reaches
// the disk until every page is built.
#include <set>

#include "catalog.h"
#include "data_pages.h"
#include "header_page.h"
#include "jet/format.h"
#include "jetwriter/jet_writer.h"
#include "page_store.h"
#include "table_layout.h"
#include "table_writer.h"
#include "text_encoding.h"

namespace jetwriter {

using jet::format::usage_map::kRowSize;

namespace {

std::u16string checked_password(const std::string& password) {
  const std::u16string password16 = utf8_to_utf16(password, "password");
  if (password16.size() > 20) throw WriteError("the password is longer than 20 characters");
  for (char16_t unit : password16) {
    if (unit == 0) throw WriteError("the password holds a NUL character");
  }
  return password16;
}

std::u16string folded(const std::string& name) {
  return folded_name(utf8_to_utf16(name, "table \"" + name + "\""));
}

}  // namespace

void write_database(const Description& description, const std::filesystem::path& path) {
  const std::u16string password = checked_password(description.password);
  const double created = description.creation_date.days;
  if (!(created >= 1.0 && created < 2958466.0))
    throw WriteError("the creation date is outside 1899-12-31 .. 9999-12-31");

  std::set<std::u16string> names{folded("MSysObjects")};
  for (const Table& table : description.tables) {
    if (!names.insert(folded(table.name)).second)
      throw WriteError("table \"" + table.name + "\" is defined twice");
  }

  PageStore store;
  const std::uint32_t header = store.allocate();
  RowPages global_map(store, 1);
  global_map.place(Bytes(kRowSize, 0));  // no page marked free
  global_map.place(Bytes(kRowSize, 0));
  const TablePages catalog = reserve_table_pages(store);

  std::vector<CatalogTable> listed;
  for (const Table& table : description.tables) {
    const TableLayout layout = lay_out_user_table(table);
    const std::vector<IndexSpec> indexes = resolve_indexes(layout, table.indexes);
    const TablePages pages = reserve_table_pages(store);
    if (table.generate) {
      Row row;
      write_table(store, pages, layout, indexes, table.generated_rows, [&](std::size_t i) -> const Row& {
        row.clear();
        table.generate(i, row);
        return row;
      });
    } else {
      write_table(store, pages, layout, indexes, table.rows.size(),
                  [&](std::size_t i) -> const Row& { return table.rows[i]; });
    }
    listed.push_back(CatalogTable{table.name, pages.definition});
  }
  write_catalog(store, catalog.definition, catalog.maps, listed, description.linked_tables, created);
  write_header_page(store.page(header), password, created);
  store.save(path);
}

}  // namespace jetwriter
