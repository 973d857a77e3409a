// SPDX-License-Identifier: GPL-3.0-or-later
// A table definition (TDEF): the columns, the indexes and the usage maps of one
// table, read from its definition page and any continuation pages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/page_file.h"
#include "jet/value.h"

namespace jet {

// Names are views of one buffer that the table definition holds, decoded in one
// pass: a definition is read for every query, and one allocation per name would
// cost more than the rest of the reading.
struct ColumnDefinition {
  std::u16string_view name;
  ColumnType type = ColumnType::LongInteger;
  std::uint16_t number = 0;        // the null-mask bit; deleted columns leave gaps
  std::uint16_t var_index = 0;     // position in the row's variable-offset table
  std::uint16_t fixed_offset = 0;  // position in the row's fixed area
  std::uint16_t length = 0;
  std::uint8_t flags = 0;
  std::uint8_t precision = 0;  // Decimal: digits in all, and after the point
  std::uint8_t scale = 0;

  bool is_fixed() const { return (flags & format::column_entry::kFlagFixed) != 0; }
};

struct IndexKeyColumn {
  std::uint16_t column_number = 0;
  bool ascending = true;
};

// The key columns of a real index, held in place.
class IndexKeyColumns {
 public:
  void push_back(IndexKeyColumn column) { columns_[size_++] = column; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const IndexKeyColumn& front() const { return columns_[0]; }
  const IndexKeyColumn& operator[](std::size_t i) const { return columns_[i]; }
  const IndexKeyColumn* begin() const { return columns_.data(); }
  const IndexKeyColumn* end() const { return columns_.data() + size_; }

 private:
  std::array<IndexKeyColumn, format::real_index_entry::kKeyColumnCount> columns_{};
  std::size_t size_ = 0;
};

// A row pointer (a usage map's, a long value's): the row number in the low byte.
struct RowPointer {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
  static RowPointer from(std::uint32_t value) {
    return RowPointer{value >> 8, static_cast<std::uint8_t>(value & 0xFF)};
  }
};

// A real (physical) index: the B-tree that logical indexes share.
struct RealIndex {
  IndexKeyColumns columns;
  std::uint32_t root_page = 0;
  std::uint8_t flags = 0;
  RowPointer pages;  // the usage map of its pages
};

// A named index as the user sees it; several may share one real index.
struct LogicalIndex {
  std::u16string_view name;
  std::uint32_t real_index = 0;
  std::uint8_t kind = 0;  // format::logical_index_entry::kPrimaryKey, ...
};

struct TableDefinition {
  std::u16string_view name;
  std::uint32_t page = 0;
  // Both counts include the columns deleted since the table was made, whose
  // numbers and variable-offset places stay taken.
  std::uint16_t max_column_count = 0;
  std::uint16_t var_column_count = 0;
  std::vector<ColumnDefinition> columns;  // in column-number order
  std::vector<RealIndex> real_indexes;
  std::vector<LogicalIndex> logical_indexes;
  RowPointer owned_pages;
  // The end of the fixed area of a row that holds every column, and the
  // variable columns (their places in `columns`), which the checks of every
  // row read.
  std::uint16_t fixed_area_end = 0;
  std::vector<std::uint16_t> variable_columns;
  // Holds the characters of every name above; copies share it.
  std::shared_ptr<const char16_t[]> names;

  // The column named `name` without regard to case, or nullptr.
  const ColumnDefinition* find_column(std::u16string_view column_name) const;
};

// Whether no column was ever deleted: then every row's layout follows from the
// definition alone (see RowView).
inline bool has_every_column(const TableDefinition& table) {
  return table.max_column_count == table.columns.size();
}

// Reads the definition on `page` (a table-definition page) and its continuations.
// `name` is used in error messages and kept (copied) in the result. Throws a
// "Damaged database" error for a definition no Jet table can have: columns of an
// unknown type, of a length or kind (fixed or variable) their type cannot have,
// sharing a number, a place among the variable columns or bytes of the fixed
// area, or numbered beyond the table's count; an index on a column the table
// lacks.
TableDefinition read_table_definition(const PageFile& file, std::uint32_t page, std::u16string_view name);

}  // namespace jet
