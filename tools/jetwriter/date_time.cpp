// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar dates to Jet's Date/Time: days since 1899-12-30, the time of day as
// the fraction. Before the base date the fraction counts away from zero
// (1899-12-29 06:00 is -1.25), as Jet stores it.
#include <cmath>

#include "jetwriter/jet_writer.h"

namespace jetwriter {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

DateTime date_time(int year, int month, int day, int hour, int minute, int second) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw WriteError("not a valid date and time: " + std::to_string(year) + "-" + std::to_string(month) +
                     "-" + std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                     ":" + std::to_string(second));
  }
  static const int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > kDaysInMonth[month - 1] || (month == 2 && day == 29 && !leap)) {
    throw WriteError("not a valid date: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                     std::to_string(day));
  }
  const std::int64_t days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                            days_from_civil(1899, 12, 30);
  const double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  const double whole = static_cast<double>(days);
  return DateTime{days >= 0 ? whole + fraction : whole - fraction};
}

}  // namespace jetwriter
