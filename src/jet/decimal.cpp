// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of Decimal and Replication ID values.
#include <algorithm>

#include "jet/value.h"

namespace jet {

std::string decimal_text(const Decimal& value) {
  __extension__ using Magnitude = unsigned __int128;
  Magnitude magnitude = (static_cast<Magnitude>(value.high) << 64) | value.low;
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  // At least one digit before the point.
  while (digits.size() < static_cast<std::size_t>(value.scale) + 1) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  if (value.scale > 0) digits.insert(digits.end() - value.scale, '.');
  const bool zero = value.high == 0 && value.low == 0;
  return value.negative && !zero ? "-" + digits : digits;
}

std::string guid_text(const Guid& value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Bytes in the order they are written: the first three groups reversed.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  std::string text = "{";
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    const std::uint8_t byte = value.bytes[static_cast<std::size_t>(kOrder[i])];
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  text.push_back('}');
  return text;
}

}  // namespace jet
