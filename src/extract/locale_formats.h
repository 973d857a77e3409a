// Date and time formats for the extract, built from a locale's own short formats.
//
// Qt's long time format carries the time zone and, in some locales, words around
// the clock ("Klock", "h", "min"); the extract wants neither, so the time of day is
// built from the parts of the short time format instead: its hour field, the
// separator between hours and minutes, and the day-period marker where the locale
// places it, with two-digit minutes and seconds.
#pragma once

#include <QString>
#include <QStringView>

namespace extract {

// The time format with seconds built from `short_time` ("HH:mm" gives "HH:mm:ss",
// "AP h:mm" gives "aP h:mm:ss"); empty when `short_time` has no hour or no minute.
QString TimeFormatWithSeconds(const QString& short_time);

// `date_format` with a two-digit year widened to four ("dd.MM.yy" to "dd.MM.yyyy"),
// so that the extract's dates stay unambiguous across centuries.
QString WithFourDigitYear(const QString& date_format);

// `text` with every decimal digit of any script replaced by its ASCII digit.
QString WithAsciiDigits(QString text);

}  // namespace extract
