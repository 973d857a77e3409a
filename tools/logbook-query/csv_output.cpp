// SPDX-License-Identifier: GPL-3.0-or-later
// CSV fields for logbook-query, one form for each kind of value.
#include "csv_output.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace logbook_query {
namespace {

// UTF-16 to UTF-8, doubling quotes when `quote` is set; a lone surrogate becomes
// U+FFFD, as Qt's conversion makes it. Written in place: room for the longest
// form first, then cut to what was written.
void AppendUtf8(std::string& out, QStringView text, bool quote) {
  const char16_t* c = reinterpret_cast<const char16_t*>(text.utf16());
  const char16_t* end = c + text.size();
  const std::size_t start = out.size();
  // Three bytes per unit is enough: a lone unit takes at most three, a doubled quote two, and a
  // surrogate pair four for its two units.
  out.resize(start + 3 * static_cast<std::size_t>(text.size()));
  char* to = out.data() + start;
  while (c < end) {
    char32_t code = *c++;
    if (code < 0x80) {
      if (quote && code == u'"') *to++ = '"';
      *to++ = static_cast<char>(code);
      continue;
    }
    // `c < end` comes before `*c`, so a high surrogate at the very end is not paired with a unit
    // outside the text. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    if (code >= 0xD800 && code <= 0xDBFF && c < end && *c >= 0xDC00 && *c <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (*c++ - 0xDC00);  // two units, four bytes
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code < 0x800) {
      *to++ = static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
      *to++ = static_cast<char>(0xE0 | (code >> 12));
      *to++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
      *to++ = static_cast<char>(0xF0 | (code >> 18));
      *to++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *to++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    *to++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[32];
  // The result is not tested because a 64-bit integer needs at most 20 characters. to_chars also
  // ignores the locale, so no grouping marks can slip into the CSV.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The shortest text that reads back as the same number.
template <typename Number>
void AppendShortest(std::string& out, Number value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
  } else {
    char buffer[64];
    // The overload follows the type of `value`: a float 0.1 prints as 0.1, whereas widened to
    // double first it would print as 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    out.append(buffer, result.ptr);
  }
}

// The width is a minimum: 7 at width 4 gives 0007, and a longer number is written whole.
void AppendPadded(std::string& out, std::uint64_t value, int width) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  for (int n = static_cast<int>(result.ptr - buffer); n < width; ++n) out.push_back('0');
  out.append(buffer, result.ptr);
}

void AppendCurrency(std::string& out, qint64 ten_thousandths) {
  // Unsigned, so that the smallest value has a magnitude too.
  const bool negative = ten_thousandths < 0;
  const quint64 magnitude =
      negative ? 0 - static_cast<quint64>(ten_thousandths) : static_cast<quint64>(ten_thousandths);
  // The sign is written apart from the digits because the whole part can be zero: -5 gives
  // "-0.0005", and -12345 gives "-1.2345".
  if (negative) out.push_back('-');
  AppendNumber(out, magnitude / 10000);
  out.push_back('.');
  AppendPadded(out, magnitude % 10000, 4);
}

void AppendHex(std::string& out, const QByteArray& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "0x";
  for (const char byte : bytes) {
    // Without the cast, a byte from 0x80 up could be a negative char and index before the table.
    // Empty bytes leave just "0x", which still differs from Null's empty field.
    out.push_back(kDigits[static_cast<unsigned char>(byte) >> 4]);
    out.push_back(kDigits[static_cast<unsigned char>(byte) & 0x0F]);
  }
}

// The proleptic Gregorian date of a day number counted from 1970-01-01.
struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};
CivilDate CivilFromDays(std::int64_t days) {
  // Moves day 0 to 0000-03-01. With years starting in March, the leap day comes last and does not
  // disturb the month arithmetic.
  days += 719468;
  // Division truncates toward zero, so negative days are shifted first to round down: -1 becomes
  // -146097 / 146097 = era -1. That keeps the day within the era in 0..146096.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto of_era = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives the year. For 1970-01-01
  // the day of the era is 135080, and (135080 - 92 + 3 - 0) / 365 = 369.
  const unsigned year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
  const unsigned day_of_year = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // March is month 0 here. Day 306 of the year gives (1530 + 2) / 153 = 10, which is January, and
  // the next line makes it day 1.
  const unsigned shifted_month = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const unsigned month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year: 369 + 4 * 400 + 1 = 1970.
  return {static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// "YYYY-MM-DD HH:MM:SS", with ".mmm" when there is a fraction of a second.
void AppendDateTime(std::string& out, const logbook::DateTime& value) {
  // Jet's dates run from the year 100 to 9999; anything else is shown as the
  // stored number of days.
  constexpr double kFirstDay = -657434;
  // Excluded by the test below: 2958465 is 9999-12-31, and times within that day still pass.
  constexpr double kLastDay = 2958466;
  if (!std::isfinite(value.days) || value.days < kFirstDay || value.days >= kLastDay) {
    AppendShortest(out, value.days);
    return;
  }
  // The whole part counts days from 1899-12-30; the fraction, also for days
  // before it, is the time of day.
  const double whole = std::trunc(value.days);
  constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
  // The absolute value makes the time run forward on negative days too: -1.25 is 1899-12-29 at
  // 06:00, not 18:00 the day before.
  std::int64_t milliseconds = std::llround(std::fabs(value.days - whole) * kMillisecondsPerDay);
  std::int64_t day = static_cast<std::int64_t>(whole);
  // Rounding can reach a full day, as for 1.9999999999; without the carry the hour would print as
  // 24.
  if (milliseconds >= kMillisecondsPerDay) {
    milliseconds -= kMillisecondsPerDay;
    ++day;
  }
  constexpr std::int64_t kDaysFrom1899To1970 = 25569;
  const CivilDate date = CivilFromDays(day - kDaysFrom1899To1970);
  AppendPadded(out, static_cast<std::uint64_t>(date.year), 4);
  out.push_back('-');
  AppendPadded(out, date.month, 2);
  out.push_back('-');
  AppendPadded(out, date.day, 2);
  out.push_back(' ');
  AppendPadded(out, static_cast<std::uint64_t>(milliseconds / 3'600'000), 2);
  out.push_back(':');
  AppendPadded(out, static_cast<std::uint64_t>(milliseconds / 60'000 % 60), 2);
  out.push_back(':');
  AppendPadded(out, static_cast<std::uint64_t>(milliseconds / 1000 % 60), 2);
  if (milliseconds % 1000 != 0) {
    out.push_back('.');
    AppendPadded(out, static_cast<std::uint64_t>(milliseconds % 1000), 3);
  }
}

}  // namespace

void AppendCsvField(std::string& out, const logbook::FieldValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Null appends nothing at all. The bool case must stay ahead of the final branch, which
        // sends the remaining number types to to_chars, and that does not accept bool.
        if constexpr (std::is_same_v<T, logbook::Null>) {
        } else if constexpr (std::is_same_v<T, bool>) {
          out.push_back(v ? '1' : '0');
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          AppendShortest(out, v);
        } else if constexpr (std::is_same_v<T, logbook::Currency>) {
          AppendCurrency(out, v.ten_thousandths);
        } else if constexpr (std::is_same_v<T, logbook::DateTime>) {
          out.push_back('"');
          AppendDateTime(out, v);
          out.push_back('"');
        } else if constexpr (std::is_same_v<T, QString>) {
          out.push_back('"');
          AppendUtf8(out, v, true);
          out.push_back('"');
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          AppendHex(out, v);
        } else if constexpr (std::is_same_v<T, logbook::Decimal>) {
          out += logbook::DecimalText(v).toStdString();
        } else {
          AppendNumber(out, v);
        }
      },
      value);
}

void AppendCsvHeader(std::string& out, const QString& name) {
  // A name holding a quote mark sets `quote` itself, so doubling is on whenever there is something
  // to double.
  const bool quote =
      name.contains(u',') || name.contains(u'"') || name.contains(u'\n') || name.contains(u'\r');
  if (quote) out.push_back('"');
  AppendUtf8(out, name, quote);
  if (quote) out.push_back('"');
}

QString CsvField(const logbook::FieldValue& value) {
  std::string out;
  AppendCsvField(out, value);
  return QString::fromStdString(out);
}

}  // namespace logbook_query
