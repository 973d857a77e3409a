// SPDX-License-Identifier: GPL-3.0-or-later
// The stored forms of Decimal and Replication ID values, from their text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jetwriter {

// The 17 stored bytes of the decimal that `text` denotes ("-1110.554", "1.5E3",
// "-0") at `scale`, or an error text when it is no number, needs more digits
// after the point than the scale, or more digits in all than the precision.
struct StoredDecimal {
  std::array<std::uint8_t, 17> bytes{};
  std::string error;  // empty when the value fits
};
StoredDecimal stored_decimal(std::string_view text, int precision, int scale);

// The 16 stored bytes of "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}" (any case,
// braces optional), or nullopt when it is no Replication ID.
std::optional<std::array<std::uint8_t, 16>> stored_guid(std::string_view text);

}  // namespace jetwriter
