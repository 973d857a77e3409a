// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding each column type. Null comes only from the null mask, so an empty text
// and a zero stay distinct from Null.
#include "jet/field_decoding.h"

#include <algorithm>
#include <cstring>

#include "jet/long_value.h"
#include "jet/text.h"

namespace jet {
namespace {

using format::decimal_value::kNegative;
using format::decimal_value::kSign;
using format::decimal_value::kWords;

// Turns a column's stored bytes into the Value its type calls for. read_value settles presence
// from the row first, then decodes by type: fixed-size types pass require_size before their bytes
// are read, text goes through decode_text, and Memo and OLE fetch their bytes with read_long_value
// against the caller's budget. A field that is too short fails with a message naming column and
// table.
template <typename T>
T from_bits(std::uint64_t bits) {
  T value;
  // Narrowing first makes the copy take the low 32 bits whatever the machine's byte order;
  // 0x3F800000 becomes 1.0f.
  if constexpr (sizeof(T) == 4) {
    const auto narrow = static_cast<std::uint32_t>(bits);
    std::memcpy(&value, &narrow, sizeof value);
  } else {
    std::memcpy(&value, &bits, sizeof value);
  }
  return value;
}

std::string describe(const TableDefinition& table, const ColumnDefinition& column) {
  return "column '" + to_utf8(column.name) + "' of table '" + to_utf8(table.name) + "'";
}

void require_size(const CheckedBytes& field, std::size_t size, const TableDefinition& table,
                  const ColumnDefinition& column) {
  // Only a short field fails. A LongInteger of 3 bytes is refused, while one of 6 is read from its
  // first 4.
  if (field.size() < size) {
    field.fail("the " + std::string(type_name(column.type)) + " value of " + describe(table, column) +
               " has " + std::to_string(field.size()) + " bytes instead of " + std::to_string(size));
  }
}

}  // namespace

Value read_value(const PageFile& file, const TableDefinition& table, const ColumnDefinition& column,
                 const RowView& row, LongValueBudget& budget) {
  const bool present = row.has_value(column);
  // For Yes/No the presence bit is the value itself, so this must precede the Null test, or every
  // No would come out as Null.
  if (column.type == ColumnType::Boolean) return present;
  if (!present) return Null{};
  const CheckedBytes field = row.field(column);
  switch (column.type) {
    case ColumnType::Byte:
      require_size(field, 1, table, column);
      return field.u8(0);
    case ColumnType::Integer:
      require_size(field, 2, table, column);
      // The cast restores the sign: stored 0xFFFE reads as -2.
      return static_cast<std::int16_t>(field.u16(0));
    case ColumnType::LongInteger:
      require_size(field, 4, table, column);
      return static_cast<std::int32_t>(field.u32(0));
    case ColumnType::Currency:
      require_size(field, 8, table, column);
      return Currency{static_cast<std::int64_t>(field.u64(0))};
    case ColumnType::Single:
      require_size(field, 4, table, column);
      return from_bits<float>(field.u32(0));
    case ColumnType::Double:
      require_size(field, 8, table, column);
      return from_bits<double>(field.u64(0));
    case ColumnType::DateTime:
      require_size(field, 8, table, column);
      return DateTime{from_bits<double>(field.u64(0))};
    case ColumnType::Text:
      return decode_text(field.raw());
    case ColumnType::Memo:
      return decode_text(read_long_value(file, field, budget, [&] { return describe(table, column); }));
    case ColumnType::Ole:
      return Bytes(read_long_value(file, field, budget, [&] { return describe(table, column); }));
    case ColumnType::Numeric: {
      // A sign byte (0x80: negative), then the magnitude as four 32-bit words,
      // each little-endian, the most significant word first.
      require_size(field, format::decimal_value::kSize, table, column);
      // The words are widened to 64 bits so that the shifts by 32 below keep their bits. Words 0,
      // 0, 0, 1110554 at scale 3 give high 0 and low 1110554, that is 1110.554.
      const auto word = [&](std::size_t k) -> std::uint64_t { return field.u32(kWords + 4 * k); };
      // The sign counts only when some word is nonzero, so zero has one form, never a negative
      // one.
      return Decimal{(field.u8(kSign) & kNegative) != 0 && (word(0) | word(1) | word(2) | word(3)) != 0,
                     word(0) << 32 | word(1), word(2) << 32 | word(3), column.scale};
    }
    case ColumnType::Guid: {
      require_size(field, format::guid_value::kSize, table, column);
      Guid guid;
      // Cutting the field to the GUID's size keeps the copy within guid.bytes. The stored byte
      // order is kept; guid_text reorders it for writing.
      const auto stored = field.sub(0, format::guid_value::kSize).raw();
      std::copy(stored.begin(), stored.end(), guid.bytes.begin());
      return guid;
    }
    case ColumnType::Boolean:
    case ColumnType::Binary:
      break;
  }
  // Binary ends here as a copy of its raw bytes; Boolean has already returned above.
  return Bytes(field.raw().begin(), field.raw().end());
}

}  // namespace jet
