// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing a condition's value as a number of the column's type, and equality.
#include "jet/comparison.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "jet/text.h"

namespace jet {
namespace {

// A decimal number as written: sign, whole digits, fraction digits, exponent;
// the digits are views into the condition's text.
struct DecimalText {
  bool negative = false;
  std::u16string_view whole;     // without leading zeros
  std::u16string_view fraction;  // without trailing zeros
  bool has_exponent = false;
  long exponent = 0;              // as written, kept within +-100000
  std::u16string_view unsigned_;  // the number without its sign, for double_value
};

std::optional<DecimalText> parse_decimal(std::u16string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  DecimalText number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    number.negative = text[i] == u'-';
    ++i;
  }
  const std::size_t unsigned_start = i;
  while (i < text.size() && text[i] == u'0') ++i;
  const std::size_t whole_start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  number.whole = text.substr(whole_start, i - whole_start);
  std::size_t digits = i - unsigned_start;
  if (i < text.size() && text[i] == u'.') {
    const std::size_t fraction_start = ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
    digits += i - fraction_start;
    std::size_t fraction_end = i;
    while (fraction_end > fraction_start && text[fraction_end - 1] == u'0') --fraction_end;
    number.fraction = text.substr(fraction_start, fraction_end - fraction_start);
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    number.has_exponent = true;
    ++i;
    const bool negative_exponent = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    std::size_t exponent_digits = 0;
    for (; i < text.size() && is_digit(text[i]); ++i, ++exponent_digits) {
      number.exponent = std::min(number.exponent * 10 + (text[i] - u'0'), 100000L);
    }
    if (exponent_digits == 0) return std::nullopt;
    if (negative_exponent) number.exponent = -number.exponent;
  }
  if (i != text.size()) return std::nullopt;
  number.unsigned_ = text.substr(unsigned_start);
  return number;
}

// The double nearest to the number, infinite beyond the range of a double. Only
// the columns that compare as a double, and numbers with an exponent, need it.
double double_value(const DecimalText& number) {
  // The text is one from_chars reads whole (digits, point, exponent), so only
  // its range can fail.
  std::string plain;
  plain.reserve(number.unsigned_.size());
  for (const char16_t c : number.unsigned_) plain.push_back(static_cast<char>(c));
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return number.negative ? -value : value;
}

// The whole number the text denotes, when it denotes one that fits in int64.
std::optional<std::int64_t> whole_value(const DecimalText& number) {
  if (number.has_exponent) {
    const double v = double_value(number);
    if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) >= 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  if (!number.fraction.empty() || number.whole.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (const char16_t digit : number.whole) v = v * 10 + (digit - u'0');
  return number.negative ? -v : v;
}

// The value in ten-thousandths, when the text denotes an exact Currency amount.
std::optional<std::int64_t> currency_value(const DecimalText& number) {
  if (number.has_exponent) {
    const double v = double_value(number) * 10000.0;
    if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) >= 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  if (number.fraction.size() > 4 || number.whole.size() > 14) return std::nullopt;
  std::int64_t v = 0;
  for (const char16_t digit : number.whole) v = v * 10 + (digit - u'0');
  for (std::size_t k = 0; k < 4; ++k)
    v = v * 10 + (k < number.fraction.size() ? number.fraction[k] - u'0' : 0);
  return number.negative ? -v : v;
}

// The value as a Decimal of `scale`, when the text denotes one exactly that fits
// in 128 bits: "-1110.5540" and "-1.110554E3" are -1110.554 at scale 3, and
// "1.0001" is no value of scale 3. Worked on the digits, never through a double.
std::optional<Decimal> decimal_value(const DecimalText& number, std::uint8_t scale) {
  std::string digits;
  digits.reserve(number.whole.size() + number.fraction.size());
  for (const char16_t c : number.whole) digits.push_back(static_cast<char>(c));
  for (const char16_t c : number.fraction) digits.push_back(static_cast<char>(c));
  long shift = number.exponent - static_cast<long>(number.fraction.size()) + scale;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++shift;
  }
  Decimal decimal{number.negative, 0, 0, scale};
  if (digits.empty()) {
    decimal.negative = false;
    return decimal;
  }
  while (!digits.empty() && digits.front() == '0') digits.erase(digits.begin());
  if (shift < 0 || digits.size() + static_cast<std::size_t>(shift) > 39) return std::nullopt;
  digits.append(static_cast<std::size_t>(shift), '0');
  __extension__ using Magnitude = unsigned __int128;
  Magnitude magnitude = 0;
  const Magnitude limit = ~Magnitude{0} / 10;
  for (const char digit : digits) {
    if (magnitude > limit) return std::nullopt;
    const Magnitude next = magnitude * 10 + static_cast<unsigned>(digit - '0');
    if (next < magnitude * 10) return std::nullopt;
    magnitude = next;
  }
  decimal.high = static_cast<std::uint64_t>(magnitude >> 64);
  decimal.low = static_cast<std::uint64_t>(magnitude);
  return decimal;
}

// The value of a hex digit in either case, or -1, which guid_value tests before it combines two of
// them.
int hex_digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}" in any case, with or without its
// braces, as the stored bytes.
std::optional<Guid> guid_value(std::u16string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  // Braces are taken off as a pair only; a single one leaves the wrong length and is refused by
  // the next test.
  if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.substr(1, 36);
  // 32 hex digits and four hyphens. The loop relies on this length when it reads text[at + 1]
  // without a bounds test.
  if (text.size() != 36) return std::nullopt;
  // Where each written byte is stored: the first three groups are little-endian.
  static constexpr int kStoredAt[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  Guid guid;
  std::size_t at = 0;
  for (int written = 0; written < 16; ++written) {
    if (at == 8 || at == 13 || at == 18 || at == 23) {
      if (text[at] != u'-') return std::nullopt;
      ++at;
    }
    const int high = hex_digit(text[at]);
    const int low = hex_digit(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The group "BC96303A" is thus stored as the bytes 3A 30 96 BC.
    guid.bytes[static_cast<std::size_t>(kStoredAt[written])] = static_cast<std::uint8_t>(high << 4 | low);
    at += 2;
  }
  return guid;
}

// Narrows a whole number to the column's type T. The target starts as one that matches nothing and
// stays so when there is no number or it is out of T's range, such as 300 or -1 for a Byte.
template <typename T>
Target whole_target(const ColumnDefinition& column, std::optional<std::int64_t> v) {
  Target target{&column, true, Null{}};
  if (v && *v >= std::numeric_limits<T>::min() && *v <= std::numeric_limits<T>::max()) {
    target.matches_nothing = false;
    // The cast matters: matches() compares the stored alternatives, and an int64 would not equal a
    // value of the column's own type.
    target.value = static_cast<T>(*v);
  }
  return target;
}

}  // namespace

Target make_target(const TableDefinition& table, const ColumnDefinition& column, std::u16string_view text) {
  switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo:
      return Target{&column, false, std::u16string(text)};
    case ColumnType::Guid:
      if (const auto guid = guid_value(text)) return Target{&column, false, *guid};
      throw Error("Type mismatch: column '" + to_utf8(column.name) + "' of table '" + to_utf8(table.name) +
                  "' is a Replication ID, and '" + to_utf8(text) + "' is not one");
    case ColumnType::Binary:
    case ColumnType::Ole:
      throw Error("Cannot compare column '" + to_utf8(column.name) + "' of table '" + to_utf8(table.name) +
                  "': conditions on a " + std::string(type_name(column.type)) + " column are not supported");
    default:
      break;
  }
  const auto number = parse_decimal(text);
  if (!number) {
    throw Error("Type mismatch: column '" + to_utf8(column.name) + "' of table '" + to_utf8(table.name) +
                "' is " + std::string(type_name(column.type)) + ", and '" + to_utf8(text) +
                "' is not a number");
  }
  switch (column.type) {
    case ColumnType::Boolean:
      return Target{&column, false, double_value(*number) != 0};
    case ColumnType::Byte:
      return whole_target<std::uint8_t>(column, whole_value(*number));
    case ColumnType::Integer:
      return whole_target<std::int16_t>(column, whole_value(*number));
    case ColumnType::LongInteger:
      return whole_target<std::int32_t>(column, whole_value(*number));
    case ColumnType::Currency:
      if (const auto v = currency_value(*number)) return Target{&column, false, Currency{*v}};
      return Target{&column, true, Null{}};
    case ColumnType::Single: {
      // Compared as stored: "1.1" finds the Single nearest to 1.1.
      const auto narrow = static_cast<float>(double_value(*number));
      return Target{&column, !std::isfinite(narrow), narrow};
    }
    case ColumnType::Double: {
      const double value = double_value(*number);
      return Target{&column, !std::isfinite(value), value};
    }
    case ColumnType::DateTime: {
      const double value = double_value(*number);
      return Target{&column, !std::isfinite(value), DateTime{value}};
    }
    case ColumnType::Numeric:
      if (const auto v = decimal_value(*number, column.scale)) return Target{&column, false, *v};
      return Target{&column, true, Null{}};
    default:
      break;
  }
  return Target{&column, true, Null{}};
}

// Null equals nothing, whatever the target.
bool matches(const Target& target, const Value& value) {
  if (target.matches_nothing || is_null(value)) return false;
  if (const auto* text = std::get_if<std::u16string>(&value)) {
    // Text compares without regard to case, so it cannot use the plain equality below. A target
    // that holds no text gives a null pointer here and matches no text value.
    const auto* wanted = std::get_if<std::u16string>(&target.value);
    return wanted && equal_ignoring_case(*text, *wanted);
  }
  // Exact equality, with no conversion between types: this is why make_target builds the value in
  // the column's type.
  return value == target.value;
}

}  // namespace jet
