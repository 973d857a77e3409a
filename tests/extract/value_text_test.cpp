// SPDX-License-Identifier: GPL-3.0-or-later
// The text of field values: whole numbers, text, Null, and dates and times (their
// range, the zero date, rounding, the C forms; each locale's in locale_formats_test).
#include "extract/value_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "jetwriter/jet_writer.h"

namespace {

using extract::DateTimeFormats;
using extract::DateTimeText;
using extract::FormatsForLocaleName;
using extract::ValueText;
using extract::ValueTextError;

double Days(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return jetwriter::date_time(y, mo, d, h, mi, s).days;
}

TEST(ValueText, DatesAndTimesPerLocale) {
  struct Case {
    const char* locale;
    double days;
    const char* text;
  };
  const Case cases[] = {
      // No user formats: M/D/YYYY and h:mm:ss AM/PM without leading zeros.
      {"C", Days(2021, 3, 4), "3/4/2021"},
      {"C", Days(2021, 3, 4, 18, 5, 9), "3/4/2021 6:05:09 PM"},
      {"C", Days(2021, 12, 24, 0, 0, 1), "12/24/2021 12:00:01 AM"},
      {"C.UTF-8", Days(1999, 1, 2, 12, 0, 0), "1/2/1999 12:00:00 PM"},
      {"POSIX", Days(2021, 3, 4, 9, 30), "3/4/2021 9:30:00 AM"},
      {"", Days(2021, 3, 4), "3/4/2021"},
      {"xx_YY.UTF-8", Days(2021, 3, 4), "3/4/2021"},
      // The zero date gives the time of day alone, midnight included.
      {"C", 0.75, "6:00:00 PM"},
      {"C", 0.0, "12:00:00 AM"},
      // Before 1899-12-30 the fraction still counts forward within the day.
      {"C", -1.25, "12/29/1899 6:00:00 AM"},
      // Rounded to the second; 23:59:59.9 carries into the next day.
      {"C", Days(2021, 3, 4) + 0.9999995, "3/5/2021"},
      {"de_DE@euro", Days(2021, 3, 4), "04.03.2021"},
      {"en_GB", 0.5, "12:00:00"},
      // A locale named with a script modifier takes that script's formats.
      {"sr_RS@latin", Days(2021, 3, 4, 18, 5, 9), "4.3.2021. 18:05:09"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeText(c.days, FormatsForLocaleName(QString::fromUtf8(c.locale))).toStdString(), c.text)
        << "locale \"" << c.locale << "\", days " << c.days;
  }
}

TEST(ValueText, DatesOutsideTheJetRangeAreErrors) {
  for (double days :
       {-700000.0, 3e6, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(DateTimeText(days, DateTimeFormats{}), ValueTextError) << days;
  }
  EXPECT_EQ(DateTimeText(Days(9999, 12, 31, 23, 59, 59), DateTimeFormats{}).toStdString(),
            "12/31/9999 11:59:59 PM");
  EXPECT_EQ(DateTimeText(Days(100, 1, 1), DateTimeFormats{}).toStdString(), "1/1/0100");
}

TEST(ValueText, OtherValues) {
  const DateTimeFormats c;
  struct Case {
    logbook::FieldValue value;
    const char* text;
  };
  const Case cases[] = {
      {QString(), ""},
      {QStringLiteral(" "), " "},
      {QStringLiteral("W1AW, ok"), "W1AW, ok"},
      {qint32{-2147483647 - 1}, "-2147483648"},
      {qint32{1234567}, "1234567"},
      {qint16{-7}, "-7"},
      {quint8{255}, "255"},
      {true, "True"},
      {2.5, "2.5"},
      {1e20, "1E+20"},
      {logbook::Currency{-15000}, "-1.5"},
      {logbook::Currency{20000}, "2"},
      {logbook::DateTime{Days(2021, 3, 4)}, "3/4/2021"},
  };
  // The sweep appends each text to what a slot holds, which must stay in front.
  for (const Case& c2 : cases) {
    EXPECT_EQ(ValueText(c2.value, c).toStdString(), c2.text) << "variant index " << c2.value.index();
    QString appended = QStringLiteral("[");
    extract::AppendValueText(c2.value, c, appended);
    EXPECT_EQ(appended.toStdString(), std::string("[") + c2.text) << "variant index " << c2.value.index();
  }
  EXPECT_THROW(ValueText(logbook::Null{}, c), ValueTextError);
  EXPECT_THROW(ValueText(QByteArray("\x01\x02"), c), ValueTextError);
  QString slot;
  EXPECT_THROW(extract::AppendValueText(logbook::Null{}, c, slot), ValueTextError);
}

}  // namespace
