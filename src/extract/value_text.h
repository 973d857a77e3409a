// The text of a field value as the run time's default conversion gives it: text
// unchanged, whole numbers as their digits, dates and times in the user's formats.
//
// The user's formats come from the locale that LC_ALL, LC_TIME and LANG name, in
// the order POSIX gives them: its short date with a four-digit year and its time
// of day with seconds, always in ASCII digits. The C and POSIX locales, and every
// locale whose texts Windows-1252 cannot hold or that would put a "," into a
// line, write M/D/YYYY and h:mm:ss AM/PM. A Null value has no text: converting
// one is an error.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "extract/date_time_pattern.h"
#include "extract/errors.h"
#include "logbook/field_value.h"

namespace extract {

struct DateTimeFormats {
  QLocale locale = QLocale::c();
  QString short_date = QStringLiteral("M/d/yyyy");
  QString time = QStringLiteral("h:mm:ss AP");
};

// The formats of `locale`, or the C forms when any date or time that they give
// (every month, both day periods) cannot be written into the extract as it is.
DateTimeFormats FormatsForLocale(const QLocale& locale);

// The formats of the locale named like "de_DE.UTF-8" or "sr_RS@latin"; the C forms
// for "C", "POSIX", an empty name and a name Qt does not know.
DateTimeFormats FormatsForLocaleName(const QString& name);

// The formats of the locale that LC_ALL, LC_TIME or LANG (the first one set) name.
DateTimeFormats FormatsFromEnvironment();

// Days since 1899-12-30, the fraction being the time of day.
QString DateTimeText(double days, const DateTimeFormats& formats);

// The digits of a whole number, as QString::number writes them, appended to `out`.
void AppendWholeNumber(QString& out, qint64 value);

// Throws ValueTextError for Null, binary values and dates out of range.
QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats);

// ValueText and DateTimeText with the formats compiled once (date_time_pattern.h),
// for a caller that converts many values: the same texts, written without
// parsing the formats again for every date.
class ValueTexts {
 public:
  explicit ValueTexts(DateTimeFormats formats);

  QString Text(const logbook::FieldValue& value) const;
  // The same text appended to `out`, which keeps its buffer: no allocation for a
  // text, a whole number or a date once `out` has grown to hold it.
  void AppendText(const logbook::FieldValue& value, QString& out) const;
  QString DateTime(double days) const;
  const DateTimeFormats& Formats() const { return formats_; }
  // Whether both formats compiled; otherwise Qt writes what did not.
  bool Compiled() const { return date_ && time_; }

 private:
  DateTimeFormats formats_;
  std::optional<DateTimePattern> date_;
  std::optional<DateTimePattern> time_;
};

}  // namespace extract
