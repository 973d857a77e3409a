// The text of field values: whole numbers, text, Null, and dates and times in the
// formats of the locale that the environment names.
#include "extract/value_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "extract/windows_1252.h"
#include "jetwriter/jet_writer.h"
#include "scoped_variable.h"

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

// Each locale's own short date with a four-digit year and its time of day with
// seconds, in ASCII digits and nothing of a time zone; a locale whose texts
// Windows-1252 cannot hold, or that hold a ",", writes the C forms throughout.
TEST(ValueText, LocaleTable) {
  struct Case {
    const char* locale;
    const char* afternoon;  // 2023-12-31 13:05:09
    const char* morning;    // 2024-02-03 04:06:07
  };
  const Case cases[] = {
      {"C", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},
      {"en_US.UTF-8", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},
      {"en_GB.UTF-8", "31/12/2023 13:05:09", "03/02/2024 04:06:07"},
      {"de_DE.UTF-8", "31.12.2023 13:05:09", "03.02.2024 04:06:07"},
      {"fr_FR.UTF-8", "31/12/2023 13:05:09", "03/02/2024 04:06:07"},
      {"ru_RU.UTF-8", "31.12.2023 13:05:09", "03.02.2024 04:06:07"},
      {"es_ES.UTF-8", "31/12/2023 13:05:09", "3/2/2024 4:06:07"},    // long time has "(zone)"
      {"be_BY.UTF-8", "31.12.2023 13:05:09", "3.02.2024 04:06:07"},  // long time has ", zone"
      {"sq_AL.UTF-8", "31.12.2023 1:05:09 e pasdites", "3.2.2024 4:06:07 e paradites"},
      {"en_DK.UTF-8", "31/12/2023 13.05.09", "03/02/2024 04.06.07"},
      {"ja_JP.UTF-8", "2023/12/31 13:05:09", "2024/02/03 4:06:07"},          // long time has 時, 分, 秒
      {"fa_IR.UTF-8", "2023/12/31 13:05:09", "2024/2/3 4:06:07"},            // Persian digits
      {"fr_CA.UTF-8", "2023-12-31 13:05:09", "2024-02-03 04:06:07"},         // "HH 'h' mm"
      {"nds_DE.UTF-8", "31.12.2023 13.05.09", "3.02.2024 4.06.07"},          // "'Kl'. H.mm"
      {"ks_IN@devanagari", "31/12/2023 PM 1:05:09", "3/2/2024 AM 4:06:07"},  // day period first
      // Native digits and a day period outside Windows-1252.
      {"ar_EG.UTF-8", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},
      // 上午/下午, which the short time writes as the letter B.
      {"zh_TW.UTF-8", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},
      {"ko_KR.UTF-8", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},
      {"bg_BG.UTF-8", "12/31/2023 1:05:09 PM", "2/3/2024 4:06:07 AM"},  // Cyrillic "г." after the date
  };
  for (const Case& c : cases) {
    const DateTimeFormats formats = FormatsForLocaleName(QString::fromUtf8(c.locale));
    EXPECT_EQ(DateTimeText(Days(2023, 12, 31, 13, 5, 9), formats).toStdString(), c.afternoon) << c.locale;
    EXPECT_EQ(DateTimeText(Days(2024, 2, 3, 4, 6, 7), formats).toStdString(), c.morning) << c.locale;
  }
}

// The numbers of `text` in their order, each run of digits one number.
std::vector<int> Numbers(const QString& text) {
  std::vector<int> numbers;
  QString run;
  for (const QChar c : text + u' ') {
    if (c >= u'0' && c <= u'9') {
      run += c;
    } else if (!run.isEmpty()) {
      numbers.push_back(run.toInt());
      run.clear();
    }
  }
  return numbers;
}

// The order of day, month and year ("dMy") in a date format.
std::string DateOrder(const QString& format) {
  std::string order;
  for (const QChar c : format) {
    if ((c == u'd' || c == u'M' || c == u'y') && order.find(char(c.unicode())) == std::string::npos) {
      order += char(c.unicode());
    }
  }
  return order;
}

TEST(ValueText, EveryLocaleWritesPlainTextThatReadsBack) {
  struct Moment {
    int year, month, day, hour, minute, second;
  };
  // Every number differs from the others, so each can be told apart in the text.
  const Moment moments[] = {{2023, 11, 29, 13, 47, 58}, {2024, 2, 5, 4, 6, 7}};
  const auto locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 500);
  for (const QLocale& locale : locales) {
    const DateTimeFormats formats = extract::FormatsForLocale(locale);
    const bool own = formats.locale.language() != QLocale::C;
    const std::string order =
        DateOrder(own ? locale.dateFormat(QLocale::ShortFormat) : QStringLiteral("M/d/yyyy"));
    for (const Moment& m : moments) {
      const QString text = DateTimeText(Days(m.year, m.month, m.day, m.hour, m.minute, m.second), formats);
      const std::string where = locale.bcp47Name().toStdString() + ": \"" + text.toStdString() + "\"";
      const QByteArray bytes = extract::ToWindows1252(text);
      EXPECT_FALSE(bytes.contains('?')) << where;
      EXPECT_FALSE(bytes.contains(',')) << where;

      // Apart from the day period, no letter and no bracket.
      const QString period = m.hour < 12 ? formats.locale.amText() : formats.locale.pmText();
      const bool twelve_hour = text.contains(period);
      QString rest = text;
      if (twelve_hour) rest.remove(period);
      for (const QChar c : rest) EXPECT_FALSE(c.isLetter() || QStringLiteral("()[]{}").contains(c)) << where;

      // Day, month and year in the locale's order, then hours, minutes and seconds.
      const std::vector<int> numbers = Numbers(text);
      ASSERT_EQ(numbers.size(), 6u) << where;
      ASSERT_EQ(order.size(), 3u) << where;
      for (std::size_t i = 0; i < 3; ++i) {
        const int expected = order[i] == 'd' ? m.day : order[i] == 'M' ? m.month : m.year;
        EXPECT_EQ(numbers[i], expected) << where;
      }
      EXPECT_EQ(numbers[3], twelve_hour ? (m.hour + 11) % 12 + 1 : m.hour) << where;
      EXPECT_EQ(numbers[4], m.minute) << where;
      EXPECT_EQ(numbers[5], m.second) << where;
    }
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

TEST(ValueText, LocaleComesFromLcAllThenLcTimeThenLang) {
  struct Case {
    const char* lc_all;
    const char* lc_time;
    const char* lang;
    const char* text;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", "04.03.2021"},
      {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", "04/03/2021"},
      {"", "de_DE.UTF-8", "en_GB.UTF-8", "04.03.2021"},
      {nullptr, nullptr, "de_DE.UTF-8", "04.03.2021"},
      {nullptr, nullptr, nullptr, "3/4/2021"},
      {"C", "de_DE.UTF-8", nullptr, "3/4/2021"},
  };
  for (const Case& c : cases) {
    ScopedVariable all("LC_ALL", c.lc_all), time("LC_TIME", c.lc_time), lang("LANG", c.lang);
    EXPECT_EQ(DateTimeText(Days(2021, 3, 4), extract::FormatsFromEnvironment()).toStdString(), c.text)
        << "LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)")
        << " LC_TIME=" << (c.lc_time ? c.lc_time : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

}  // namespace
