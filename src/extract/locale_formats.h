// How the extract writes a locale's dates and times, made once from the locale's
// own short formats (QLocale::dateFormat and timeFormat, ShortFormat).
//
// The date is the locale's short date with a four-digit year; the time of day is
// built from the parts of its short time (the hour field, the separator between
// hours and minutes, the day period where the locale places it) with two-digit
// minutes and seconds: the long time format would add the time zone and, in some
// locales, words around the clock. Digits are always ASCII.
//
// The C and POSIX locales, names that Qt does not know, and every locale whose
// texts Windows-1252 cannot hold or that would put a "," into a line, write
// M/D/YYYY and h:mm:ss AM/PM.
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

// The formats of `locale`, or the C forms when any text that they give (a
// literal, a day period) cannot be written into the extract as it is.
DateTimeFormats FormatsForLocale(const QLocale& locale);

// The formats of the locale named like "de_DE.UTF-8" or "sr_RS@latin"; the C forms
// for "C", "POSIX", an empty name and a name Qt does not know.
DateTimeFormats FormatsForLocaleName(const QString& name);

// The formats of the locale that LC_ALL, LC_TIME or LANG (the first one set) name.
DateTimeFormats FormatsFromEnvironment();

}  // namespace extract
