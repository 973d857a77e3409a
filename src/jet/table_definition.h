// A table definition (TDEF): the columns, the indexes and the usage maps of one
// table, read from its definition page and any continuation pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jet/page_file.h"
#include "jet/value.h"

namespace jet {

struct ColumnDefinition {
  std::u16string name;
  ColumnType type = ColumnType::LongInteger;
  std::uint16_t number = 0;        // the null-mask bit; deleted columns leave gaps
  std::uint16_t var_index = 0;     // position in the row's variable-offset table
  std::uint16_t fixed_offset = 0;  // position in the row's fixed area
  std::uint16_t length = 0;
  std::uint8_t flags = 0;

  bool is_fixed() const { return (flags & 0x01) != 0; }
};

struct IndexKeyColumn {
  std::uint16_t column_number = 0;
  bool ascending = true;
};

// A real (physical) index: the B-tree that logical indexes share.
struct RealIndex {
  std::vector<IndexKeyColumn> columns;
  std::uint32_t root_page = 0;
  std::uint8_t flags = 0;
};

// A named index as the user sees it; several may share one real index.
struct LogicalIndex {
  std::u16string name;
  std::uint32_t real_index = 0;
  std::uint8_t kind = 0;  // 1 primary key, 0 normal, 2 foreign-key reference
};

// A usage-map pointer: the row that holds the map.
struct RowPointer {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
  static RowPointer from(std::uint32_t value) {
    return RowPointer{value >> 8, static_cast<std::uint8_t>(value & 0xFF)};
  }
};

struct TableDefinition {
  std::u16string name;
  std::uint32_t page = 0;
  std::uint32_t stored_row_count = 0;
  std::uint16_t var_column_count = 0;
  std::vector<ColumnDefinition> columns;  // in column-number order
  std::vector<RealIndex> real_indexes;
  std::vector<LogicalIndex> logical_indexes;
  RowPointer owned_pages;

  // The column named `name` without regard to case, or nullptr.
  const ColumnDefinition* find_column(std::u16string_view column_name) const;
};

// Reads the definition on `page` (a table-definition page) and its continuations.
// `name` is used in error messages and kept in the result.
TableDefinition read_table_definition(const PageFile& file, std::uint32_t page, std::u16string name);

}  // namespace jet
