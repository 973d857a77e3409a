// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of dates and times; see date_time_pattern.h.
#include "extract/date_time_pattern.h"

#include <algorithm>
#include <array>
#include <utility>

namespace extract {
namespace {

// The most digits that WriteNumber writes.
constexpr qsizetype kMaxDigits = 8;

// Writes `value` (not negative, at most kMaxDigits digits) with at least `digits`
// digits at `at`; returns the end.
QChar* WriteNumber(QChar* at, int value, int digits) {
  // Zero still takes one digit. The count stops at kMaxDigits, the room the constructor reserves
  // per number, so a longer value would keep only its low eight digits and not run past that room.
  int length = 1;
  for (int left = value; left >= 10 && length < kMaxDigits; left /= 10) ++length;
  // The digits are written backwards, so the end has to be known first: 7 with two digits asked
  // gives "07", while 1899 with one digit asked still takes four.
  QChar* const end = at + std::max(length, digits);
  // From the last digit back: once the value is used up, what is left is zeros.
  for (QChar* digit = end; digit != at; value /= 10)
    *--digit = QChar(static_cast<char16_t>(u'0' + value % 10));
  return end;
}

QChar* WriteText(QChar* at, const QString& text) { return std::copy(text.begin(), text.end(), at); }

// Midnight and noon both read 12, and 13 reads 1.
int TwelveHour(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

// A literal in QLocale's notation: quoted when it holds a letter or a quote.
QString QuotedForQt(const QString& text) {
  // Only ASCII letters count, since QLocale's field letters are all ASCII; separators such as "/"
  // or ":" pass unquoted.
  const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
    return c == u'\'' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
  // Inside quotes a quote is doubled: o'clock becomes 'o''clock'. The replacement works on a copy,
  // as `text` is const.
  return plain ? text : u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace

// Splits the day count into 400-year eras, then finds year, month and day by integer arithmetic
// alone. Day 0 gives z = 693899, era 4, day 109511 of the era, year 299 of it, day 304 of the
// year, March-based month 9: 1899-12-30.
CivilDate CivilDateOf(qint64 day_number) {
  // Days counted from 0000-03-01, so that a leap day ends each year.
  constexpr qint64 kDaysFrom0000March1To1899December30 = 693899;
  constexpr qint64 kDaysPer400Years = 146097;
  const qint64 z = day_number + kDaysFrom0000March1To1899December30;
  // Division truncates toward zero, so a negative z is shifted first to round down: z = -1 falls
  // in era -1, which keeps day_of_era within 0 to 146096.
  const qint64 era = (z >= 0 ? z : z - (kDaysPer400Years - 1)) / kDaysPer400Years;
  const qint64 day_of_era = z - era * kDaysPer400Years;
  // Takes out the leap days before dividing by 365. The last term matters only on day 146096, the
  // leap day that closes the era, which would otherwise count as year 400.
  const qint64 year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / (kDaysPer400Years - 1)) / 365;
  const qint64 day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Five months from March have 153 days (31, 30, 31, 30, 31), and the pattern repeats from
  // August; 0 is March, 11 is February.
  const qint64 march_based_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * march_based_month + 2) / 5 + 1);
  const int month = static_cast<int>(march_based_month < 10 ? march_based_month + 3 : march_based_month - 9);
  // January and February end a March-based year, so they belong to the next civil year.
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

DateTimePattern::DateTimePattern(std::vector<Piece> pieces, QString am, QString pm)
    : pieces_(std::move(pieces)), am_(std::move(am)), pm_(std::move(pm)) {
  // Reads the members, because the parameters have been moved from by now. The sum is an upper
  // bound: CDate() gets 3 * 8 + 2 = 26.
  for (const Piece& piece : pieces_) {
    max_size_ += piece.field == Field::kText        ? piece.text.size()
                 : piece.field == Field::kDayPeriod ? std::max(am_.size(), pm_.size())
                                                    : kMaxDigits;
  }
}

DateTimePattern DateTimePattern::CDate() {
  const QString slash = QStringLiteral("/");
  return DateTimePattern({{Field::kMonth, {}},
                          {Field::kText, slash},
                          {Field::kDay, {}},
                          {Field::kText, slash},
                          {Field::kYear4, {}}});
}

DateTimePattern DateTimePattern::CTime() {
  const QString colon = QStringLiteral(":");
  return DateTimePattern({{Field::kHour12, {}},
                          {Field::kText, colon},
                          {Field::kMinute2, {}},
                          {Field::kText, colon},
                          {Field::kSecond2, {}},
                          {Field::kText, QStringLiteral(" ")},
                          {Field::kDayPeriod, {}}},
                         QStringLiteral("AM"), QStringLiteral("PM"));
}

// The time is passed as zeros, so a time field in a date pattern would write midnight.
void DateTimePattern::AppendDate(QString& out, const CivilDate& date) const {
  Append(out, date.year, date.month, date.day, 0, 0, 0);
}

void DateTimePattern::AppendTime(QString& out, int hour, int minute, int second) const {
  Append(out, 0, 0, 0, hour, minute, second);
}

void DateTimePattern::Append(QString& out, int year, int month, int day, int hour, int minute,
                             int second) const {
  // Written where the text goes, room for the longest made once: a date is
  // written for every contact.
  const qsizetype start = out.size();
  out.resize(start + max_size_);
  // Taken after the resize, which may move the text to other memory.
  QChar* const begin = out.data() + start;
  QChar* at = begin;
  for (const Piece& piece : pieces_) {
    switch (piece.field) {
      case Field::kText:
        at = WriteText(at, piece.text);
        break;
      case Field::kDay:
        at = WriteNumber(at, day, 1);
        break;
      case Field::kDay2:
        at = WriteNumber(at, day, 2);
        break;
      case Field::kMonth:
        at = WriteNumber(at, month, 1);
        break;
      case Field::kMonth2:
        at = WriteNumber(at, month, 2);
        break;
      case Field::kYear4:
        // At least four digits, so year 476 is written "0476".
        at = WriteNumber(at, year, 4);
        break;
      case Field::kHour:
        at = WriteNumber(at, hour, 1);
        break;
      case Field::kHour2:
        at = WriteNumber(at, hour, 2);
        break;
      case Field::kHour12:
        at = WriteNumber(at, TwelveHour(hour), 1);
        break;
      case Field::kHour12_2:
        at = WriteNumber(at, TwelveHour(hour), 2);
        break;
      case Field::kMinute2:
        at = WriteNumber(at, minute, 2);
        break;
      case Field::kSecond2:
        at = WriteNumber(at, second, 2);
        break;
      case Field::kDayPeriod:
        // Tests the 24-hour value, so noon takes the pm text and midnight the am text.
        at = WriteText(at, hour < 12 ? am_ : pm_);
        break;
    }
  }
  // Cuts off the reserved characters that were not written, whose content is undefined: 1899-12-30
  // in CDate() uses 10 of 26.
  out.resize(start + (at - begin));
}

// Must match Append field by field, or the two would write different texts; CTime() gives "h:mm:ss
// aP".
QString DateTimePattern::QtFormat() const {
  QString format;
  for (const Piece& piece : pieces_) {
    switch (piece.field) {
      case Field::kText:
        format += QuotedForQt(piece.text);
        break;
      case Field::kDay:
        format += u"d";
        break;
      case Field::kDay2:
        format += u"dd";
        break;
      case Field::kMonth:
        format += u"M";
        break;
      case Field::kMonth2:
        format += u"MM";
        break;
      case Field::kYear4:
        format += u"yyyy";
        break;
      case Field::kHour:
        format += u"H";
        break;
      case Field::kHour2:
        format += u"HH";
        break;
      case Field::kHour12:
        // QLocale reads "h" as a twelve-hour value only when the format also has a day period;
        // without one it counts to 23.
        format += u"h";
        break;
      case Field::kHour12_2:
        format += u"hh";
        break;
      case Field::kMinute2:
        format += u"mm";
        break;
      case Field::kSecond2:
        format += u"ss";
        break;
      case Field::kDayPeriod:
        // The mixed case keeps the locale's own spelling, where "AP" would force capitals and "ap"
        // small letters.
        format += u"aP";
        break;
    }
  }
  return format;
}

}  // namespace extract
