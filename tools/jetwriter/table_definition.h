// SPDX-License-Identifier: GPL-3.0-or-later
// The table definition page (TDEF): the table's counts, its columns, its indexes
// and the pointers to its usage maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_io.h"
#include "page_store.h"
#include "table_layout.h"

namespace jetwriter {

struct IndexDefinition {
  std::u16string name;
  std::uint16_t column_number = 0;
  bool descending = false;
  std::uint8_t flags = 0;       // real_index_entry::kFlag...
  std::uint8_t index_type = 0;  // logical_index_entry::kPrimaryKey or kNormal
  std::uint32_t root_page = 0;
  std::uint32_t usage_map = 0;  // packed row pointer
  std::uint32_t entries = 0;
};

struct LongValueMaps {
  std::uint16_t column_number = 0;
  std::uint32_t owned_map = 0;  // packed row pointers
  std::uint32_t free_map = 0;
};

struct TableDefinition {
  const TableLayout* layout = nullptr;
  std::uint32_t row_count = 0;
  std::uint32_t owned_map = 0;
  std::uint32_t free_map = 0;
  std::vector<IndexDefinition> indexes;
  std::vector<LongValueMaps> long_value_maps;
};

// The definition's bytes, its header included.
Bytes encode_table_definition(const TableDefinition& definition);

// Writes the definition onto page `first`, continuing on pages allocated from
// `store` when it is longer than one page.
void write_table_definition(PageStore& store, std::uint32_t first, const TableDefinition& definition);

}  // namespace jetwriter
