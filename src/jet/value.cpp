// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the column types, as a user would say them.
#include "jet/value.h"

namespace jet {

// Gives each column type a fixed name through a switch. The views point at string literals, so
// they stay valid for the whole run and callers need not copy them.
std::string_view type_name(ColumnType type) {
  switch (type) {
    case ColumnType::Boolean:
      return "Yes/No";
    case ColumnType::Byte:
      return "Byte";
    case ColumnType::Integer:
      return "Integer";
    case ColumnType::LongInteger:
      return "Long Integer";
    case ColumnType::Currency:
      return "Currency";
    case ColumnType::Single:
      return "Single";
    case ColumnType::Double:
      return "Double";
    case ColumnType::DateTime:
      return "Date/Time";
    case ColumnType::Binary:
      return "Binary";
    case ColumnType::Text:
      return "Text";
    case ColumnType::Ole:
      return "OLE Object";
    case ColumnType::Memo:
      return "Memo";
    case ColumnType::Guid:
      return "Replication ID";
    case ColumnType::Numeric:
      return "Decimal";
  }
  // Reached when the value matches no case, as a number cast to ColumnType may; error messages can
  // still print it.
  return "unknown type";
}

}  // namespace jet
