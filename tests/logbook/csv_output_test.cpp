// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV forms of logbook-query for values the sample files do not hold: dates
// before 1899-12-30, a time that rounds up to midnight, dates out of range, and
// the extremes of the number types.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "csv_output.h"

namespace {

using logbook_query::CsvField;

TEST(CsvOutput, WritesEachKindOfValue) {
  const struct {
    logbook::FieldValue value;
    const char* csv;
  } cases[] = {
      {logbook::Null{}, ""},
      {QStringLiteral(""), "\"\""},
      {QStringLiteral("a \"b\", c\nd"), "\"a \"\"b\"\", c\nd\""},
      {true, "1"},
      {false, "0"},
      {quint8{255}, "255"},
      {qint16{-32768}, "-32768"},
      {qint32{-2147483647 - 1}, "-2147483648"},
      {0.1f, "0.1"},
      {444.555, "444.555"},
      {1e20, "1e+20"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {logbook::Currency{35000}, "3.5000"},
      {logbook::Currency{-5}, "-0.0005"},
      {logbook::Currency{std::numeric_limits<qint64>::min()}, "-922337203685477.5808"},
      {QByteArray("\x01\xab", 2), "0x01ab"},
      {logbook::DateTime{0}, "\"1899-12-30 00:00:00\""},
      {logbook::DateTime{-1.25}, "\"1899-12-29 06:00:00\""},
      {logbook::DateTime{44568.5 + 0.023 / 86400}, "\"2022-01-07 12:00:00.023\""},
      {logbook::DateTime{44568.9999999999}, "\"2022-01-08 00:00:00\""},  // rounds up to the next day
      {logbook::DateTime{2958465.5}, "\"9999-12-31 12:00:00\""},
      {logbook::DateTime{1e300}, "\"1e+300\""},  // no calendar date: the stored number
      {logbook::DateTime{-std::numeric_limits<double>::infinity()}, "\"-Infinity\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvField(c.value).toStdString(), c.csv) << "expected " << c.csv;
  }
}

}  // namespace
