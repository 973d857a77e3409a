// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and times as the readers of each locale read them: the locale's own short
// date with a four-digit year and its clock with seconds, and where a locale's
// texts cannot go into the extract, the same order of day, month and year in
// what can.
#include "extract/locale_formats.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "extract/value_text.h"
#include "extract/windows_1252.h"
#include "jetwriter/jet_writer.h"
#include "scoped_variable.h"

namespace {

using extract::DateTimeFormats;
using extract::DateTimeText;
using extract::FormatsForLocaleName;

double Days(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return jetwriter::date_time(y, mo, d, h, mi, s).days;
}

TEST(LocaleFormats, LocaleTable) {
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
      // "a. m." with a no-break space
      {"es_US.UTF-8", "31/12/2023 1:05:09 p. m.", "3/2/2024 4:06:07 a. m."},
      // Day periods that Windows-1252 cannot hold: a 24-hour clock, hours as wide
      // as the locale writes them.
      {"el_GR.UTF-8", "31/12/2023 13:05:09", "3/2/2024 4:06:07"},
      {"kn_IN", "31/12/2023 13:05:09", "3/2/2024 04:06:07"},       // "hh:mm AP"
      {"ta_IN", "31/12/2023 13:05:09", "3/2/2024 4:06:07"},        // "AP h:mm"
      {"as_IN", "31-12-2023 13.05.09", "3-2-2024 4.06.07"},        // "AP h.mm"
      {"zh_TW.UTF-8", "2023/12/31 13:05:09", "2024/2/3 4:06:07"},  // 上午/下午 as "B"
      {"ko_KR.UTF-8", "2023. 12. 31. 13:05:09", "2024. 2. 3. 4:06:07"},
      // Right-to-left marks around the separators, native digits, Arabic day periods.
      {"ar_EG.UTF-8", "31/12/2023 13:05:09", "3/2/2024 4:06:07"},
      // A Cyrillic "г." after the date, dropped; a Cyrillic "ч." after the clock.
      {"bg_BG.UTF-8", "31.12.2023 13:05:09", "3.02.2024 4:06:07"},
      // Words between the fields of the clock.
      {"dz_BT", "2023-12-31 13:05:09", "2024-02-03 4:06:07"},
  };
  for (const Case& c : cases) {
    const DateTimeFormats formats = FormatsForLocaleName(QString::fromUtf8(c.locale));
    EXPECT_EQ(DateTimeText(Days(2023, 12, 31, 13, 5, 9), formats).toStdString(), c.afternoon) << c.locale;
    EXPECT_EQ(DateTimeText(Days(2024, 2, 3, 4, 6, 7), formats).toStdString(), c.morning) << c.locale;
  }
}

// The numbers of `text` in their order, each run of ASCII digits one number.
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

// The order of day, month and year ("dMy") in a date format, quoted text skipped.
std::string DateOrder(const QString& format) {
  std::string order;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && (c == u'd' || c == u'M' || c == u'y') &&
        order.find(char(c.unicode())) == std::string::npos) {
      order += char(c.unicode());
    }
  }
  return order;
}

QString WithPlainSpaces(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Separator_Space) c = u' ';
  }
  return text;
}

// Every locale Qt knows: each date and time fits Windows-1252, holds no no-break
// space and no ",", and a reader who takes its day, month and year in the order of
// the locale's own short date reads the true date, and its clock the true time.
TEST(LocaleFormats, EveryLocaleWritesWhatItsReadersReadBack) {
  struct Moment {
    int year, month, day, hour, minute, second;
  };
  // Days above 12 and up to 12 (read in the wrong order, the last three give
  // other dates), hours before and after noon, noon and midnight; every number
  // differs from the others in its moment.
  const Moment moments[] = {
      {2023, 11, 29, 13, 47, 58}, {2024, 2, 5, 4, 6, 7}, {2010, 10, 8, 12, 30, 15}, {2019, 3, 12, 0, 7, 1}};
  const auto locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 500);
  for (const QLocale& locale : locales) {
    const DateTimeFormats formats = extract::FormatsForLocale(locale);
    const bool c_forms = locale.language() == QLocale::C;
    const std::string order =
        DateOrder(c_forms ? QStringLiteral("M/d/yyyy") : locale.dateFormat(QLocale::ShortFormat));
    const QString am = c_forms ? QStringLiteral("AM") : WithPlainSpaces(locale.amText());
    const QString pm = c_forms ? QStringLiteral("PM") : WithPlainSpaces(locale.pmText());
    for (const Moment& m : moments) {
      const QString text = DateTimeText(Days(m.year, m.month, m.day, m.hour, m.minute, m.second), formats);
      const std::string where = locale.bcp47Name().toStdString() + ": \"" + text.toStdString() + "\"";
      const QByteArray bytes = extract::ToWindows1252(text);
      EXPECT_FALSE(bytes.contains('?')) << where;
      EXPECT_FALSE(bytes.contains('\xa0')) << where;
      EXPECT_FALSE(bytes.contains(',')) << where;

      // The day period, if any, is the locale's word for the hour's half of the
      // day; apart from it, no letter and no bracket.
      const auto says = [&text](const QString& word) { return !word.isEmpty() && text.contains(word); };
      const bool twelve_hour = says(am) || says(pm);
      // Where one word holds the other, the longer one is the one written.
      const bool after_noon = says(pm) && (!says(am) || pm.size() > am.size());
      const QString& period = after_noon ? pm : am;
      if (twelve_hour) {
        EXPECT_EQ(after_noon, m.hour >= 12) << where;
      }
      QString rest = text;
      if (twelve_hour) rest.remove(period);
      for (const QChar c : rest) EXPECT_FALSE(c.isLetter() || QStringLiteral("()[]{}").contains(c)) << where;

      // Day, month and year in the locale's order, then hours, minutes and seconds.
      const std::vector<int> numbers = Numbers(text);
      ASSERT_EQ(numbers.size(), 6u) << where;
      ASSERT_EQ(order.size(), 3u) << where;
      for (std::size_t i = 0; i < 3; ++i) {
        const int expected = order[i] == 'd' ? m.day : order[i] == 'M' ? m.month : m.year;
        EXPECT_EQ(numbers[i], expected) << where << ", field " << order[i];
      }
      EXPECT_EQ(twelve_hour ? numbers[3] % 12 + (after_noon ? 12 : 0) : numbers[3], m.hour) << where;
      EXPECT_EQ(numbers[4], m.minute) << where;
      EXPECT_EQ(numbers[5], m.second) << where;
    }
  }
}

TEST(LocaleFormats, LocaleComesFromLcAllThenLcTimeThenLang) {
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
