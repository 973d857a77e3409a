// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of dates and times against Qt's: the civil date of every day of
// Jet's range as QDate counts it, and every locale's patterns written as
// QLocale::toString writes them.
#include "extract/date_time_pattern.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <string>
#include <vector>

#include "extract/locale_formats.h"

namespace {

using extract::CivilDate;
using extract::CivilDateOf;

// Jet's Date/Time range, in days since 1899-12-30: 100-01-01 to 9999-12-31.
constexpr qint64 kFirstDay = -657434;
// Both ends count, so the range holds 2958465 + 657434 + 1 = 3615900 days, the modulus that
// spreads the sample dates further down.
constexpr qint64 kLastDay = 2958465;

TEST(DateTimePattern, CivilDateOfEveryDayIsQDates) {
  const QDate epoch(1899, 12, 30);
  QDate expected = epoch.addDays(kFirstDay);
  // Ties the first day number to its date before the long walk, so a wrong constant is not
  // mistaken for a wrong conversion.
  ASSERT_EQ(expected, QDate(100, 1, 1));
  // The day number and Qt's date advance together, one day at a time. The first mismatch ends the
  // test, which keeps one fault from printing millions of messages.
  for (qint64 day = kFirstDay; day <= kLastDay; ++day, expected = expected.addDays(1)) {
    int year = 0, month = 0, day_of_month = 0;
    expected.getDate(&year, &month, &day_of_month);
    const CivilDate ours = CivilDateOf(day);
    if (ours != CivilDate{year, month, day_of_month}) {
      FAIL() << "day " << day << ": " << ours.year << "-" << ours.month << "-" << ours.day << " instead of "
             << expected.toString(Qt::ISODate).toStdString();
    }
  }
  // The loop leaves expected one day past the end, so this proves that kLastDay is 9999-12-31.
  EXPECT_EQ(expected, QDate(10000, 1, 1));
}

// Qt's text as the extract holds it: ASCII digits (of any script, some beyond
// the first plane), plain spaces, no invisible marks.
QString Plain(const QString& text) {
  QString plain;
  // Goes by whole code points, since a digit beyond the first plane would otherwise be seen as two
  // surrogates with no digit value.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::category(c) == QChar::Other_Format) continue;
    if (QChar::category(c) == QChar::Separator_Space) {
      plain += u' ';
    } else if (QChar::category(c) == QChar::Number_DecimalDigit) {
      // The Arabic-Indic digit three, U+0663, has the digit value 3 and becomes an ASCII 3.
      plain += QChar(u'0' + QChar::digitValue(c));
    } else {
      plain += QString::fromUcs4(&c, 1);
    }
  }
  return plain;
}

TEST(DateTimePattern, WritesWhatQtWritesInEveryLocale) {
  std::vector<QDate> dates;
  const QDate epoch(1899, 12, 30);
  // The step is fractional and wraps round once: i = 234 gives 3623691.9, less 3615900 leaves
  // 7791.9, so day 7791 of the range is taken.
  for (int i = 0; i < 240; ++i) {
    // Days spread over the years 100 to 9999.
    dates.push_back(epoch.addDays(kFirstDay + static_cast<qint64>(std::fmod(i * 15485.863, 3615900.0))));
  }
  for (const QDate& date : {QDate(100, 1, 1), QDate(9999, 12, 31), QDate(1899, 12, 30), QDate(2000, 2, 29)}) {
    dates.push_back(date);
  }
  std::vector<QTime> times;
  // Every hour is taken so that midnight, noon and both halves of a 12-hour clock occur. Minutes
  // and seconds below 10 show whether a pattern pads them.
  for (int hour = 0; hour < 24; ++hour) {
    for (const int minute : {0, 5, 10, 59}) {
      for (const int second : {0, 7, 30}) times.emplace_back(hour, minute, second);
    }
  }

  const auto locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // Without this, a short or empty list of locales would let the loop below pass while checking
  // little or nothing.
  ASSERT_GT(locales.size(), 500);
  for (const QLocale& locale : locales) {
    const extract::DateTimeFormats formats = extract::FormatsForLocale(locale);
    const QString date_format = formats.date.QtFormat();
    const QString time_format = formats.time.QtFormat();
    const std::string where = locale.bcp47Name().toStdString() + " (" + date_format.toStdString() + " " +
                              time_format.toStdString() + ")";
    // Qt writes with the locale that the formats carry, which need not be the one being looped
    // over.
    const QLocale& writer = formats.locale;
    for (const QDate& date : dates) {
      QString ours;
      formats.date.AppendDate(ours, {date.year(), date.month(), date.day()});
      const QString qt = Plain(writer.toString(date, date_format));
      if (ours != qt) {
        ADD_FAILURE() << where << ": \"" << ours.toStdString() << "\" instead of \"" << qt.toStdString()
                      << "\"";
        // One date and one time at most are reported per locale, and the remaining locales are
        // still checked.
        break;
      }
    }
    for (const QTime& time : times) {
      QString ours;
      formats.time.AppendTime(ours, time.hour(), time.minute(), time.second());
      const QString qt = Plain(writer.toString(time, time_format));
      if (ours != qt) {
        ADD_FAILURE() << where << ": \"" << ours.toStdString() << "\" instead of \"" << qt.toStdString()
                      << "\"";
        break;
      }
    }
  }
}

}  // namespace
