// SPDX-License-Identifier: GPL-3.0-or-later
// Column types and values as the engine hands them out. A Null is its own
// alternative, so it can never be mistaken for zero or for empty text.
#pragma once

#include <array>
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

// Decimal (Numeric) is exact: a sign and a 128-bit magnitude, scaled by the
// column's scale (the digits after the point). Zero has no sign: a stored
// negative zero reads as zero.
struct Decimal {
  bool negative = false;
  std::uint64_t high = 0;  // the magnitude's upper and lower 64 bits
  std::uint64_t low = 0;
  std::uint8_t scale = 0;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

// "-1110.554": the digits with exactly `scale` of them after the point ("0.000"
// for zero at scale 3), "." as the point, no group separators.
std::string decimal_text(const Decimal& value);

// A Replication ID: its 16 stored bytes. The first three groups are stored
// little-endian.
struct Guid {
  std::array<std::uint8_t, 16> bytes{};
  friend bool operator==(const Guid&, const Guid&) = default;
};

// "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}", as Access shows it.
std::string guid_text(const Guid& value);

using Bytes = std::vector<std::uint8_t>;

// Byte is unsigned; Integer and Long Integer are signed; Text and Memo are UTF-16;
// Binary and OLE come as their stored bytes.
using Value = std::variant<Null, bool, std::uint8_t, std::int16_t, std::int32_t, Currency, float, double,
                           DateTime, std::u16string, Bytes, Decimal, Guid>;

inline bool is_null(const Value& value) { return std::holds_alternative<Null>(value); }

}  // namespace jet
