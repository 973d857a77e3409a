// SPDX-License-Identifier: GPL-3.0-or-later
// Where each column of a table lives: its type code, column number, place in the
// fixed area or in the variable-column table, and its flags, as the table
// definition and every row of the table record them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jet/format.h"
#include "jetwriter/jet_writer.h"

namespace jetwriter {

struct ColumnLayout {
  std::string name;
  std::u16string name16;
  jet::ColumnType type_code = jet::ColumnType::LongInteger;
  std::uint16_t number = 0;
  std::uint16_t var_index = 0;     // variable columns only
  std::uint16_t fixed_offset = 0;  // fixed columns only (0 for Yes/No)
  std::uint16_t length = 0;        // fixed size, 2 x characters for Text, 0 for long values
  std::uint8_t flags = 0;
  std::uint8_t extended_flags = 0;
  int text_characters = 0;     // Text only
  std::uint8_t precision = 0;  // Decimal only
  std::uint8_t scale = 0;
  bool required = false;

  bool is_fixed() const;
  bool is_bool() const;
  bool is_long_value() const;  // Memo and OLE keep a 12-byte header in the row
};

struct TableLayout {
  std::string name;
  std::u16string name16;
  std::vector<ColumnLayout> columns;
  std::uint16_t fixed_size = 0;
  std::uint16_t variable_count = 0;
  bool system = false;
};

// Lays out the columns of a user table in column-number order, checking names and
// lengths. Throws WriteError naming the table and column.
TableLayout lay_out_user_table(const Table& table);

// Lays out columns given by type code (the system catalog uses Binary and OLE).
struct RawColumn {
  std::string name;
  jet::ColumnType type_code;
  std::uint16_t length;
};
TableLayout lay_out_system_table(const std::string& name, const std::vector<RawColumn>& columns);

}  // namespace jetwriter
