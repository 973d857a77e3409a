// SPDX-License-Identifier: GPL-3.0-or-later
// How logbook-query writes a field value as a CSV field: numbers bare, text and
// dates between double quotes with inner quotes doubled, Yes/No as 1/0 and Null
// as an empty field, so that Null and empty text ("") can be told apart.
//
// Fields are appended as UTF-8 to one buffer: a whole table goes through here,
// so each field is written in place, without a string of its own.
#pragma once

#include <QString>
#include <string>

#include "logbook/field_value.h"

namespace logbook_query {

void AppendCsvField(std::string& out, const logbook::FieldValue& value);

// A column name as a CSV field: bare, unless it holds a character that CSV gives
// a meaning.
void AppendCsvHeader(std::string& out, const QString& name);

// The field alone, as text.
QString CsvField(const logbook::FieldValue& value);

}  // namespace logbook_query
