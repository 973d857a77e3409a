// SPDX-License-Identifier: GPL-3.0-or-later
// How the extract writes a locale's dates and times, made once from the locale's
// own short formats (QLocale::dateFormat and timeFormat, ShortFormat).
//
// The date is the locale's short date with a four-digit year; the time of day is
// built from the parts of its short time (the hour field, the separator between
// hours and minutes, the day period where the locale places it) with two-digit
// minutes and seconds: the long time format would add the time zone and, in some
// locales, words around the clock. Digits are always ASCII, and every space is a
// plain space (no-break and narrow no-break spaces included).
//
// What the extract cannot hold falls back part by part, so that a reader of the
// locale still reads each date in the locale's own order. A text is writable when
// Windows-1252 holds it and it has no "," (which would split a line's field):
// - in the date, a literal that is not writable becomes "/" between two fields
//   and is dropped elsewhere; names of months are written as numbers and names of
//   weekdays left out (no locale's short date has them);
// - in the time, a separator that is not writable (or is a word) becomes ":",
//   and when the day-period words are not writable the clock runs to 24 hours
//   with no day period.
// The C and POSIX locales, and names that Qt does not know, write M/D/YYYY and
// h:mm:ss AM/PM.
#pragma once

#include <QLocale>
#include <QString>

#include "extract/date_time_pattern.h"

namespace extract {

struct DateTimeFormats {
  QLocale locale = QLocale::c();  // also gives numbers their decimal point
  DateTimePattern date = DateTimePattern::CDate();
  DateTimePattern time = DateTimePattern::CTime();
};

// The formats of `locale`; the C forms for the C locale.
DateTimeFormats FormatsForLocale(const QLocale& locale);

// The formats of the locale named like "de_DE.UTF-8" or "sr_RS@latin"; the C forms
// for "C", "POSIX", an empty name and a name Qt does not know.
DateTimeFormats FormatsForLocaleName(const QString& name);

// The formats of the locale that LC_ALL, LC_TIME or LANG (the first one set) name.
DateTimeFormats FormatsFromEnvironment();

}  // namespace extract
