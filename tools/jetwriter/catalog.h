// SPDX-License-Identifier: GPL-3.0-or-later
// The system catalog MSysObjects: its fixed place (definition on page 2), its
// columns, and its rows for the containers and for every table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jetwriter/jet_writer.h"
#include "page_store.h"

namespace jetwriter {

struct CatalogTable {
  std::string name;
  std::uint32_t definition_page = 0;
};

// Writes MSysObjects onto the pages reserved for it (its definition on page 2,
// its usage maps on page 3), listing `tables`.
void write_catalog(PageStore& store, std::uint32_t definition_page, std::uint32_t map_page,
                   const std::vector<CatalogTable>& tables, const std::vector<LinkedTable>& linked,
                   double creation_date);

}  // namespace jetwriter
