// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing engine values with the oracles' output.
#include "oracle_values.h"

#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "jet/text.h"

namespace jet_test {
namespace {

// Decides whether a value read by the engine agrees with what an outside tool gave for the same
// cell, either as a CSV field or as JSON. Both comparers take the variant apart type by type and
// bring the other side's text to a form that can be compared: days for dates, ten-thousandths for
// money, trimmed text for decimals. Text that can't be parsed counts as disagreement, while a few
// kinds of value in the CSV comparison are accepted without being compared. The helpers keep no
// state, so calls may come in any order.
constexpr double kUnixEpochInJetDays = 25569.0;  // 1970-01-01

// Days from 1970-01-01 of a civil date.
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // Counts the year from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives era -1, which keeps yoe within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 =
  // 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 make 719468, so the
  // result is 0.
  return era * 146097 + doe - 719468;
}

// "2022-01-07T16:20:28.023Z" (mdb-reader) as milliseconds since 1970.
std::optional<double> iso_milliseconds(const std::string& text) {
  int y, mo, d, h, mi, s, ms;
  // Years outside 0..9999 come as "+012345-..." or "-000001-...", which %d reads.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &y, &mo, &d, &h, &mi, &s, &ms) != 7)
    return std::nullopt;
  // The fraction is read as a whole number and added as milliseconds, so it has to have three
  // digits: ".028" adds 28.
  return static_cast<double>(days_from_civil(y, mo, d)) * 86400000.0 + (h * 3600.0 + mi * 60.0 + s) * 1000.0 +
         ms;
}

// A decimal text ("-3.5") in ten-thousandths.
std::optional<std::int64_t> ten_thousandths(const std::string& text) {
  // Works in integers throughout, so no rounding can hide a difference. "-3.5" gathers 35 with one
  // decimal, is scaled three more times to 35000, and returns -35000.
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  int decimals = -1;
  for (; i < text.size(); ++i) {
    // Only the first point is taken here; a second one fails the digit test below.
    if (text[i] == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Zeros past the fourth decimal change nothing and are skipped; any other digit there can't be
    // held in ten-thousandths, so the text is refused.
    if (decimals >= 4) {
      if (text[i] != '0') return std::nullopt;
      continue;
    }
    value = value * 10 + (text[i] - '0');
    if (decimals >= 0) ++decimals;
  }
  for (int k = decimals < 0 ? 0 : decimals; k < 4; ++k) value *= 10;
  return negative ? -value : value;
}

// The first four bytes are stored lowest first, as are the next two pairs; the last eight are
// printed in stored order. The text is 38 characters, which with its terminator fits the buffer.
std::string independent_guid_text(const jet::Guid& guid) {
  const auto& b = guid.bytes;
  char text[40];
  std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return text;
}

// Whether a reader's text of a decimal is our value, whatever number of
// trailing zeros either writes.
bool same_decimal(const std::string& printed, const jet::Decimal& ours) {
  const auto trimmed = [](std::string text) {
    // Without this, the zeros of a whole number would go too, and "100" would equal "1". With a
    // point present, the loop below stops there at the latest.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  };
  return trimmed(printed) == trimmed(jet::decimal_text(ours));
}

std::string lower(std::string text) {
  // The cast matters: tolower is undefined for a negative char, which bytes of UTF-8 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string hex(const jet::Bytes& bytes) {
  std::string text;
  char digits[3];
  for (auto byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

// Null when the value holds another type, so each `if` in the comparers is both the type test and
// the access.
template <typename T>
const T* as(const jet::Value& value) {
  return std::get_if<T>(&value);
}

// The equality test lets two zeros or two equal infinities pass. Zero against anything else fails,
// since the tolerance scales with the larger magnitude.
bool close(double a, double b, double relative) {
  return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

// In a negative stored date the fraction still counts forward from the whole day: -1.25 is day -1
// plus six hours, so it becomes -0.75.
double linear_days(double stored) {
  if (stored >= 0) return stored;
  const double whole = std::trunc(stored);
  return whole - (stored - whole);
}

std::vector<CsvRow> parse_export_csv(const std::string& text) {
  std::vector<CsvRow> rows;
  for (const test_support::CsvRecord& record : test_support::parse_csv(text)) {
    CsvRow& row = rows.emplace_back();
    for (const test_support::CsvField& field : record) {
      // Keeps a null apart from an empty string, which agrees_with_export relies on.
      row.push_back(test_support::is_export_null(field) ? std::nullopt : std::optional(field.text));
    }
  }
  return rows;
}

bool agrees_with_export(const jet::Value& ours, jet::ColumnType type,
                        const std::optional<std::string>& printed) {
  using jet::ColumnType;
  // The column type serves only here: binary and OLE columns pass whatever was printed.
  switch (type) {
    case ColumnType::Binary:
    case ColumnType::Ole:
      return true;
    default:
      break;
  }
  if (const auto* decimal = as<jet::Decimal>(ours)) return printed && same_decimal(*printed, *decimal);
  if (const auto* guid = as<jet::Guid>(ours))
    return printed && lower(*printed) == lower(independent_guid_text(*guid));
  if (const auto* text = as<std::u16string>(ours)) {
    const std::string utf8 = jet::to_utf8(*text);
    // In UTF-8 these lead bytes begin the four-byte sequences, those of characters above U+FFFF.
    // Such text, like text over 16383 bytes, is accepted uncompared.
    const bool outside_bmp = utf8.find_first_of("\xF0\xF1\xF2\xF3\xF4") != std::string::npos;
    if (utf8.size() > 16383 || outside_bmp) return true;
    // An empty string may be exported as a null or as an empty field; both agree.
    if (text->empty()) return !printed || printed->empty();
    return printed && *printed == utf8;
  }
  // Must come before the next test: from there on `printed` is known to be present and is
  // dereferenced freely.
  if (jet::is_null(ours)) return !printed;
  if (!printed) return false;
  if (const auto* flag = as<bool>(ours)) return *printed == (*flag ? "1" : "0");
  if (const auto* byte = as<std::uint8_t>(ours)) return *printed == std::to_string(*byte);
  if (const auto* integer = as<std::int16_t>(ours)) return *printed == std::to_string(*integer);
  if (const auto* long_integer = as<std::int32_t>(ours)) return *printed == std::to_string(*long_integer);
  // Text that doesn't parse gives nullopt, which equals no amount.
  if (const auto* money = as<jet::Currency>(ours)) return ten_thousandths(*printed) == money->ten_thousandths;
  if (const auto* single = as<float>(ours))
    return close(std::strtod(printed->c_str(), nullptr), *single, 1e-6);
  if (const auto* number = as<double>(ours))
    return close(std::strtod(printed->c_str(), nullptr), *number, 1e-9);
  if (const auto* date = as<jet::DateTime>(ours)) {
    // Dates before day zero, 1899-12-30, or past day 1000000 pass uncompared.
    if (date->days < 0 || date->days > 1e6) return true;
    int y, mo, d, h, mi, s;
    if (std::sscanf(printed->c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    const double theirs = static_cast<double>(days_from_civil(y, mo, d)) + kUnixEpochInJetDays +
                          (h * 3600.0 + mi * 60.0 + s) / 86400.0;
    // The printed time has whole seconds, so half a second either way is allowed, with a little
    // over for rounding in the doubles.
    return std::fabs(theirs - date->days) <= 0.5001 / 86400.0;
  }
  return false;
}

// Stricter than the CSV comparison: numbers must match exactly, which works because every integer
// type here and float convert to double without loss.
bool agrees_with_reader(const jet::Value& ours, jet::ColumnType, const nlohmann::json& theirs) {
  if (jet::is_null(ours)) return theirs.is_null();
  if (theirs.is_null()) return false;
  if (const auto* flag = as<bool>(ours)) return theirs.is_boolean() && theirs.get<bool>() == *flag;
  if (const auto* byte = as<std::uint8_t>(ours)) return theirs.is_number() && theirs.get<double>() == *byte;
  if (const auto* integer = as<std::int16_t>(ours))
    return theirs.is_number() && theirs.get<double>() == *integer;
  if (const auto* long_integer = as<std::int32_t>(ours)) {
    return theirs.is_number() && theirs.get<double>() == *long_integer;
  }
  if (const auto* single = as<float>(ours)) return theirs.is_number() && theirs.get<double>() == *single;
  if (const auto* number = as<double>(ours)) return theirs.is_number() && theirs.get<double>() == *number;
  if (const auto* money = as<jet::Currency>(ours)) {
    // `contains` is false for anything but an object, so the lookup after it runs only when the
    // key exists.
    return theirs.contains("currency") &&
           ten_thousandths(theirs["currency"].get<std::string>()) == money->ten_thousandths;
  }
  if (const auto* date = as<jet::DateTime>(ours)) {
    // mdb-reader takes the stored number as linear days, so it matches the raw value.
    if (!theirs.contains("date")) return false;
    const auto ms = iso_milliseconds(theirs["date"].get<std::string>());
    // 2022-01-07 is day 18999 from 1970, so 44568 here. The tolerance of 1e-8 days is just under a
    // millisecond.
    return ms && std::fabs(*ms / 86400000.0 + kUnixEpochInJetDays - date->days) < 1e-8;
  }
  if (const auto* text = as<std::u16string>(ours))
    return theirs.is_string() && theirs.get<std::string>() == jet::to_utf8(*text);
  if (const auto* decimal = as<jet::Decimal>(ours))
    return theirs.is_string() && same_decimal(theirs.get<std::string>(), *decimal);
  if (const auto* guid = as<jet::Guid>(ours))
    return theirs.is_string() && lower(theirs.get<std::string>()) == lower(independent_guid_text(*guid));
  if (const auto* bytes = as<jet::Bytes>(ours)) {
    // The hex text is compared as it stands, so the JSON must use lower-case digits.
    return theirs.contains("hex") && theirs["hex"].get<std::string>() == hex(*bytes);
  }
  return false;
}

std::string describe(const jet::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        char buffer[64];
        if constexpr (std::is_same_v<T, jet::Null>) {
          return "Null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "Yes" : "No";
        } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                             std::is_same_v<T, std::int32_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, jet::Currency>) {
          return std::to_string(v.ten_thousandths) + "/10000";
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          // Seventeen digits tell any two doubles apart, so a failure message shows even a
          // last-bit difference.
          std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(v));
          return buffer;
        } else if constexpr (std::is_same_v<T, jet::DateTime>) {
          std::snprintf(buffer, sizeof buffer, "#%.10g days#", v.days);
          return buffer;
        } else if constexpr (std::is_same_v<T, std::u16string>) {
          return "'" + jet::to_utf8(v).substr(0, 80) + "'";
        } else if constexpr (std::is_same_v<T, jet::Decimal>) {
          return jet::decimal_text(v);
        } else if constexpr (std::is_same_v<T, jet::Guid>) {
          return independent_guid_text(v);
        } else {
          // Takes whatever alternative is left, the byte vector among them; a new one without
          // size() would fail to compile here.
          return std::to_string(v.size()) + " bytes";
        }
      },
      value);
}

}  // namespace jet_test
