// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal and Replication ID values in their stored forms (layouts:
// decimal_value:: and guid_value:: in jet/format.h).
#include "exact_values.h"

#include <cctype>

#include "jet/format.h"

namespace jetwriter {

using namespace jet::format::decimal_value;

// Works on the text itself, not through a double, so that no digit is lost to rounding. "1.5E3" at
// scale 2 leaves digits "15" with one fraction digit; the shift is 3 - 1 + 2 = 4, giving "150000".
// Failures come back in `error`, and the caller adds which cell it was.
StoredDecimal stored_decimal(std::string_view text, int precision, int scale) {
  StoredDecimal out;
  std::string quoted = "\"";  // appended, not added up: GCC 12's -Wrestrict misreads operator+ here
  quoted.append(text).append("\"");
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::string digits;  // every digit written, the point left out
  long fraction_digits = 0;
  bool point = false;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && !point));
       ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    digits.push_back(text[i]);
    if (point) ++fraction_digits;
  }
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative_exponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t start = i;
    // The bound keeps the exponent at 9999 or less, so it cannot overflow. Digits left unread then
    // fail the end-of-text check below.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && exponent < 1000; ++i)
      exponent = exponent * 10 + (text[i] - '0');
    // An exponent mark without digits ("1E") is refused by emptying `digits`.
    if (i == start) digits.clear();
    if (negative_exponent) exponent = -exponent;
  }
  if (digits.empty() || i != text.size()) {
    out.error = quoted + " is not a decimal number";
    return out;
  }
  // The digits of value * 10^scale, which must be a whole number.
  long shift = exponent - fraction_digits + scale;
  // Zeros at the end can go without changing the value: "1.50" at scale 1 starts with shift -1 and
  // becomes "15" with shift 0.
  while (shift < 0 && !digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++shift;
  }
  if (shift < 0) {
    out.error = quoted + " has more than the column's " + std::to_string(scale) + " digits after the point";
    return out;
  }
  // Leading zeros do not count towards the precision. A zero value becomes an empty string here,
  // which also keeps "-0" from being stored with a sign.
  const std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string() : digits.substr(first);
  if (!digits.empty()) digits.append(static_cast<std::size_t>(shift), '0');
  if (digits.size() > static_cast<std::size_t>(precision)) {
    out.error = quoted + " has more digits than the column's precision of " + std::to_string(precision);
    return out;
  }
  // At most 28 digits: the magnitude fits in three 32-bit words.
  std::uint32_t words[kWordCount] = {};
  // Long multiplication by ten, from the least significant word (the last) up. For "4294967296"
  // the final step leaves 0 in the last word and carries 1 into the one before it.
  for (const char digit : digits) {
    std::uint64_t carry = static_cast<std::uint64_t>(digit - '0');
    for (std::size_t k = kWordCount; k-- > 0;) {
      const std::uint64_t next = static_cast<std::uint64_t>(words[k]) * 10 + carry;
      words[k] = static_cast<std::uint32_t>(next);
      carry = next >> 32;
    }
  }
  out.bytes[kSign] = negative && !digits.empty() ? kNegative : 0;
  // The most significant word goes first, but the bytes within each word are little-endian:
  // 0x01020304 is stored as 04 03 02 01.
  for (std::size_t k = 0; k < kWordCount; ++k) {
    for (std::size_t b = 0; b < 4; ++b)
      out.bytes[kWords + 4 * k + b] = static_cast<std::uint8_t>(words[k] >> (8 * b));
  }
  return out;
}

std::optional<std::array<std::uint8_t, 16>> stored_guid(std::string_view text) {
  // Braces are removed only as a pair; a single one leaves 37 characters, which the length check
  // refuses.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  if (text.size() != 36) return std::nullopt;
  // The byte each written pair of digits is stored as: the first three groups are
  // little-endian.
  static constexpr int kStoredAt[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  std::array<std::uint8_t, 16> bytes{};
  std::size_t at = 0;
  // The 36 characters are exactly 32 hex digits and 4 dashes, so `at + 1` stays inside the text.
  // "BC96303A" is stored as 3A 30 96 BC.
  for (int pair = 0; pair < 16; ++pair) {
    if (at == 8 || at == 13 || at == 18 || at == 23) {
      if (text[at++] != '-') return std::nullopt;
    }
    const int high = hex(text[at]);
    const int low = hex(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[static_cast<std::size_t>(kStoredAt[pair])] = static_cast<std::uint8_t>(high << 4 | low);
    at += 2;
  }
  return bytes;
}

}  // namespace jetwriter
