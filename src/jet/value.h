// Column types and values as the engine hands them out. A Null is its own
// alternative, so it can never be mistaken for zero or for empty text.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "jet/format.h"

namespace jet {

// "Long Integer", "Text", ... as a user would name the type.
std::string_view type_name(ColumnType type);

struct Null {
  friend bool operator==(Null, Null) = default;
};

// Currency is an exact fixed-point number with four decimals.
struct Currency {
  std::int64_t ten_thousandths = 0;
  friend auto operator<=>(const Currency&, const Currency&) = default;
};

// Days since 1899-12-30; the fraction is the time of day. Before that day the
// fraction counts away from zero: 1899-12-29 06:00 is -1.25.
struct DateTime {
  double days = 0;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

using Bytes = std::vector<std::uint8_t>;

// Byte is unsigned; Integer and Long Integer are signed; Text and Memo are UTF-16;
// Binary, OLE, GUID and Numeric come as their stored bytes.
using Value = std::variant<Null, bool, std::uint8_t, std::int16_t, std::int32_t, Currency, float, double,
                           DateTime, std::u16string, Bytes>;

inline bool is_null(const Value& value) { return std::holds_alternative<Null>(value); }

}  // namespace jet
