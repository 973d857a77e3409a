// How logbook-query writes a field value as a CSV field: numbers bare, text and
// dates between double quotes with inner quotes doubled, Yes/No as 1/0 and Null
// as an empty field, so that Null and empty text ("") can be told apart.
#pragma once

#include <QString>

#include "logbook/field_value.h"

namespace logbook_query {

QString CsvField(const logbook::FieldValue& value);

// "YYYY-MM-DD HH:MM:SS", with ".mmm" when there is a fraction of a second.
QString DateTimeText(const logbook::DateTime& value);

}  // namespace logbook_query
