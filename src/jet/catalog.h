// SPDX-License-Identifier: GPL-3.0-or-later
// The system catalog (the table MSysObjects, whose definition is always on page 2):
// the objects of the database, of which the engine needs the user tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jet/page_file.h"

namespace jet {

struct CatalogTable {
  std::u16string name;
  std::uint32_t definition_page = 0;
  // A linked table keeps its rows in another database: the catalog gives that
  // file's name (or, for an ODBC link, its connection text) and no definition.
  bool linked = false;
  std::u16string linked_to;
};

class Catalog {
 public:
  static Catalog read(const PageFile& file);
  // Reads the catalog only as far as the user table named `name` (without regard
  // to case): what a query needs. Finds a linked table of that name too.
  static std::optional<CatalogTable> find_user_table(const PageFile& file, std::u16string_view name);

  // User tables in catalog order; linked tables are not among them.
  const std::vector<CatalogTable>& user_tables() const { return user_tables_; }
  // The user table named `name` without regard to case, or nullptr.
  const CatalogTable* find(std::u16string_view name) const;

 private:
  std::vector<CatalogTable> user_tables_;
};

}  // namespace jet
