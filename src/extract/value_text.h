// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a field value as the run time's default conversion gives it: text
// unchanged, whole numbers as their digits, dates and times in the user's formats.
//
// The user's formats come from the locale that LC_ALL, LC_TIME and LANG name, in
// the order POSIX gives them (see locale_formats.h). A Null value has no text:
// converting one is an error.
#pragma once

#include <QString>

#include "extract/errors.h"
#include "extract/locale_formats.h"
#include "logbook/field_value.h"

namespace extract {

// Days since 1899-12-30, the fraction being the time of day: the date, and when
// the time of day is not midnight a space and the time (the zero date gives the
// time alone). Throws ValueTextError outside the years 100 to 9999.
QString DateTimeText(double days, const DateTimeFormats& formats);

// The digits of a whole number, as QString::number writes them, appended to `out`.
void AppendWholeNumber(QString& out, qint64 value);

// Throws ValueTextError for Null, binary values and dates out of range.
QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats);
// The same text appended to `out`, which keeps its buffer: no allocation for a
// text or a whole number once `out` has grown to hold it.
void AppendValueText(const logbook::FieldValue& value, const DateTimeFormats& formats, QString& out);

}  // namespace extract
