// SPDX-License-Identifier: GPL-3.0-or-later
// Assigns column numbers, fixed offsets and variable-column indexes in column
// order, as Access does, and checks that names and lengths fit the format.
#include "table_layout.h"

#include <set>

#include "jet/format.h"
#include "text_encoding.h"

namespace jetwriter {

using jet::ColumnType;
using namespace jet::format::column_entry;

// Four types are variable and any other counts as fixed, Yes/No included, although it takes no
// bytes in the fixed area. A new variable type must be listed here, or assign_places would give it
// a fixed offset.
bool ColumnLayout::is_fixed() const {
  switch (type_code) {
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Binary:
    case ColumnType::Ole:
      return false;
    default:
      return true;
  }
}
bool ColumnLayout::is_bool() const { return type_code == ColumnType::Boolean; }
// Long values are a subset of the variable columns: they get a variable index like Text, and
// write_table adds two usage maps for each.
bool ColumnLayout::is_long_value() const {
  return type_code == ColumnType::Memo || type_code == ColumnType::Ole;
}

namespace {

ColumnType type_code(Type type) {
  switch (type) {
    case Type::LongInteger:
      return ColumnType::LongInteger;
    case Type::Integer:
      return ColumnType::Integer;
    case Type::Byte:
      return ColumnType::Byte;
    case Type::YesNo:
      return ColumnType::Boolean;
    case Type::Double:
      return ColumnType::Double;
    case Type::Currency:
      return ColumnType::Currency;
    case Type::DateTime:
      return ColumnType::DateTime;
    case Type::Text:
      return ColumnType::Text;
    case Type::Memo:
      return ColumnType::Memo;
    case Type::Single:
      return ColumnType::Single;
    case Type::Binary:
      return ColumnType::Binary;
    case Type::Ole:
      return ColumnType::Ole;
    case Type::Decimal:
      return ColumnType::Numeric;
    case Type::ReplicationId:
      return ColumnType::Guid;
  }
  // Reached only by a value outside the enumerators. The switch has no default, which lets a
  // compiler warn when a new Type has no case.
  return ColumnType::LongInteger;
}

// The length a table definition gives a column of this type: the size of its
// value, and 1 for Yes/No, whose value lives in the null mask.
std::uint16_t fixed_length(ColumnType code) {
  if (code == ColumnType::Boolean) return 1;
  return static_cast<std::uint16_t>(jet::format::fixed_value_size(code));
}

std::u16string checked_name(const std::string& name, const std::string& what) {
  if (name.empty()) throw WriteError(what + " has an empty name");
  std::u16string name16 = utf8_to_utf16(name, what);
  // The limit counts UTF-16 units, so a character outside the Basic Multilingual Plane counts
  // twice: 33 of them make 66 units and are refused.
  if (name16.size() > 64) throw WriteError(what + ": name is longer than 64 characters");
  return name16;
}

// Needs type_code and length set in each column, because offsets are running sums of lengths. Long
// Integer (4 bytes), Yes/No, Text and Double (8 bytes) in that order give the Long Integer offset
// 0, the Text variable index 0 and the Double offset 4, with fixed_size 12 and variable_count 1.
void assign_places(TableLayout& layout, bool system) {
  std::uint16_t fixed_offset = 0;
  std::uint16_t var_index = 0;
  for (auto& column : layout.columns) {
    if (column.is_fixed()) {
      column.flags = kFlagFixed | kFlagUpdatable | (system ? kFlagSystem : 0);
      // Yes/No keeps offset 0 and does not advance the running offset. Adding its length of 1
      // would shift the fixed columns after it.
      if (!column.is_bool()) {
        column.fixed_offset = fixed_offset;
        fixed_offset = static_cast<std::uint16_t>(fixed_offset + column.length);
      }
    } else {
      column.flags = kFlagUpdatable | (system ? kFlagSystem : 0);
      column.var_index = var_index++;
      // The compression flag belongs to character data; Binary and OLE hold raw bytes and go
      // without it.
      if (column.type_code == ColumnType::Text || column.type_code == ColumnType::Memo)
        column.extended_flags = kExtendedFlagCompressed;
    }
  }
  layout.fixed_size = fixed_offset;
  layout.variable_count = var_index;
}

}  // namespace

TableLayout lay_out_user_table(const Table& table) {
  TableLayout layout;
  layout.name = table.name;
  layout.name16 = checked_name(table.name, "table");
  const std::string where = "table \"" + table.name + "\"";
  if (table.columns.empty()) throw WriteError(where + " has no columns");
  if (table.columns.size() > 255) throw WriteError(where + " has more than 255 columns");
  std::set<std::u16string> seen;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const Column& column = table.columns[i];
    const std::string what = where + ", column \"" + column.name + "\"";
    ColumnLayout out;
    out.name = column.name;
    out.name16 = checked_name(column.name, what);
    // Names are compared in folded form, so two spellings that fold to the same string clash. The
    // second of a pair is the one reported.
    if (!seen.insert(folded_name(out.name16)).second) throw WriteError(what + " is defined twice");
    out.type_code = type_code(column.type);
    out.number = static_cast<std::uint16_t>(i);
    out.required = column.required;
    if (column.type == Type::Text) {
      // The range is checked on the int before it is narrowed. Text is stored as two bytes per
      // character, so a length of 50 becomes 100 and the maximum of 255 becomes 510.
      if (column.text_length < 1 || column.text_length > 255) {
        throw WriteError(what + ": Text length " + std::to_string(column.text_length) +
                         " is not within 1..255");
      }
      out.text_characters = column.text_length;
      out.length = static_cast<std::uint16_t>(2 * column.text_length);
    } else if (column.type == Type::Binary) {
      // Binary shares the text_length field but counts bytes, so nothing is doubled: 50 stays 50.
      if (column.text_length < 1 || column.text_length > 255) {
        throw WriteError(what + ": Binary length " + std::to_string(column.text_length) +
                         " is not within 1..255");
      }
      out.length = static_cast<std::uint16_t>(column.text_length);
    } else if (column.type == Type::Decimal) {
      // These bounds also make the casts to one byte lossless. Precision 5 with scale 2 passes,
      // while precision 5 with scale 6 does not. The stored length comes from the type and does
      // not vary with precision.
      if (column.precision < 1 || column.precision > jet::format::decimal_value::kMaxPrecision ||
          column.scale < 0 || column.scale > column.precision) {
        throw WriteError(what + ": Decimal precision " + std::to_string(column.precision) + " and scale " +
                         std::to_string(column.scale) + " are not within 1..28 and 0..precision");
      }
      out.precision = static_cast<std::uint8_t>(column.precision);
      out.scale = static_cast<std::uint8_t>(column.scale);
      out.length = fixed_length(out.type_code);
    } else {
      out.length = fixed_length(out.type_code);
    }
    layout.columns.push_back(std::move(out));
  }
  // Runs once the loop has filled in the types and lengths that the offsets are built from.
  assign_places(layout, false);
  return layout;
}

// Unlike the user-table path, this takes names and lengths as given, without checking for empty,
// long or repeated names, so the caller must supply ones that fit the format. Precision and scale
// stay 0.
TableLayout lay_out_system_table(const std::string& name, const std::vector<RawColumn>& columns) {
  TableLayout layout;
  layout.name = name;
  layout.name16 = utf8_to_utf16(name, "table");
  layout.system = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    ColumnLayout out;
    out.name = columns[i].name;
    out.name16 = utf8_to_utf16(columns[i].name, "column");
    out.type_code = columns[i].type_code;
    out.number = static_cast<std::uint16_t>(i);
    out.length = columns[i].length;
    // The raw length is in bytes, so it is halved to get characters: 510 gives 255.
    if (out.type_code == ColumnType::Text) out.text_characters = out.length / 2;
    layout.columns.push_back(std::move(out));
  }
  assign_places(layout, true);
  return layout;
}

}  // namespace jetwriter
