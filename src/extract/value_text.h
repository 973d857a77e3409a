// The text of a field value as the run time's default conversion gives it: text
// unchanged, whole numbers as their digits, dates and times in the user's formats.
//
// The user's formats come from the locale that LC_ALL, LC_TIME and LANG name, in
// the order POSIX gives them; the C and POSIX locales write M/D/YYYY and
// h:mm:ss AM/PM. A Null value has no text: converting one is an error.
#pragma once

#include <QLocale>
#include <QString>
#include <stdexcept>

#include "logbook/field_value.h"

namespace extract {

// A value that cannot become text (Null, binary, a date out of range).
class ValueTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DateTimeFormats {
  QLocale locale = QLocale::c();
  QString short_date = QStringLiteral("M/d/yyyy");
  QString time = QStringLiteral("h:mm:ss AP");
};

// The formats of the locale named like "de_DE.UTF-8"; the C forms for "C",
// "POSIX", an empty name and a name Qt does not know.
DateTimeFormats FormatsForLocaleName(const QString& name);

// The formats of the locale that LC_ALL, LC_TIME or LANG (the first one set) name.
DateTimeFormats FormatsFromEnvironment();

// Days since 1899-12-30, the fraction being the time of day.
QString DateTimeText(double days, const DateTimeFormats& formats);

// Throws ValueTextError for Null, binary values and dates out of range.
QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats);

}  // namespace extract
