// Compiled date and time formats; see date_time_pattern.h.
#include "extract/date_time_pattern.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <array>

#include "extract/locale_formats.h"

namespace extract {
namespace {

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The most digits that WriteNumber writes.
constexpr qsizetype kMaxDigits = 8;

// Writes `value` with at least `digits` digits at `at`; returns the end.
QChar* WriteNumber(QChar* at, int value, int digits) {
  // One- and two-digit values take this short path: 7 becomes "7" when one digit is asked for and
  // "07" when two are, while 12 is written in full either way.
  if (value >= 0 && value < 100 && digits <= 2) {  // all but the year
    if (value >= 10 || digits == 2) *at++ = QChar(static_cast<char16_t>(u'0' + value / 10));
    *at++ = QChar(static_cast<char16_t>(u'0' + value % 10));
    return at;
  }
  // Digits come off the low end first, so they are collected backwards and copied out in reverse
  // after the zero padding. Year 999 with four digits gives three collected digits and one pad,
  // "0999". The do-while makes zero yield one digit, and the bound on count keeps the writes
  // inside the array.
  std::array<char16_t, kMaxDigits> reversed{};
  int count = 0;
  do {
    reversed[static_cast<std::size_t>(count++)] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value > 0 && count < kMaxDigits);
  for (int pad = count; pad < digits; ++pad) *at++ = u'0';
  while (count > 0) *at++ = QChar(reversed[static_cast<std::size_t>(--count)]);
  return at;
}

// Makes no room itself: the caller must already have sized the buffer, which Append does from
// max_size_.
QChar* WriteText(QChar* at, const QString& text) { return std::copy(text.begin(), text.end(), at); }

}  // namespace

// Walks the format once, gathering literal characters in `text` and turning each field into a
// piece. The result is not yet compared with Qt's output; ForDates and ForTimes do that before
// handing it out.
std::optional<DateTimePattern> DateTimePattern::Compile(const QLocale& locale, const QString& format) {
  DateTimePattern pattern;
  bool day_period = false;
  // Holds indexes rather than pointers, because pieces_ may reallocate as it grows.
  std::vector<std::size_t> h_fields;  // hours 0 to 23, or 1 to 12 with a day period
  QString text;
  // Must run before a field is pushed and once more at the end, or literal text would land after
  // the field it precedes or be lost. Quoted and unquoted characters share one piece: in "h
  // 'o''clock'" the text after the hour is " o'clock".
  const auto flush_text = [&] {
    if (text.isEmpty()) return;
    pattern.pieces_.push_back({Field::Text, WithAsciiDigits(text), {}});
    text.clear();
  };
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        text += u'\'';
        i += 2;
        continue;
      }
      // Quoted text, in which a doubled quote stands for one; an unclosed quote
      // runs to the end.
      for (++i; i < format.size(); ++i) {
        if (format[i] != u'\'') {
          text += format[i];
        } else if (i + 1 < format.size() && format[i + 1] == u'\'') {
          text += u'\'';
          ++i;
        } else {
          // Steps past the closing quote here, since break skips the loop's own increment.
          ++i;
          break;
        }
      }
      continue;
    }
    if (!IsAsciiLetter(c)) {
      text += c;
      ++i;
      continue;
    }
    flush_text();
    if (c == u'a' || c == u'A') {
      // A marker is one letter or a pair such as "AP", so it is not measured as a run of equal
      // letters. The token keeps its case, which Qt's own output may depend on.
      const qsizetype length =
          i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P') ? 2 : 1;
      const QString token = format.mid(i, length);
      // Qt itself says what the marker writes in the morning and the afternoon.
      pattern.pieces_.push_back({Field::DayPeriod, WithAsciiDigits(locale.toString(QTime(1, 0), token)),
                                 WithAsciiDigits(locale.toString(QTime(13, 0), token))});
      day_period = true;
      i += length;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    Field field = Field::Text;
    if (c == u'd' && run <= 2) {
      field = run == 1 ? Field::Day : Field::Day2;
    } else if (c == u'M' && run <= 2) {
      field = run == 1 ? Field::Month : Field::Month2;
    } else if (c == u'y' && (run == 2 || run == 4)) {
      field = run == 2 ? Field::Year2 : Field::Year4;
    } else if ((c == u'h' || c == u'H') && run <= 2) {
      field = run == 1 ? Field::Hour : Field::Hour2;
    } else if (c == u'm' && run <= 2) {
      field = run == 1 ? Field::Minute : Field::Minute2;
    } else if (c == u's' && run <= 2) {
      field = run == 1 ? Field::Second : Field::Second2;
    } else {
      // One unsupported field, such as "MMM", rejects the whole format rather than just that
      // field.
      return std::nullopt;  // names of months or days, time zones, and anything unknown
    }
    // Taken before the push, so the size is the index this piece is about to get. An upper-case H
    // is left out and stays on the 24-hour clock.
    if (c == u'h') h_fields.push_back(pattern.pieces_.size());
    pattern.pieces_.push_back({field, {}, {}});
    i += run;
  }
  flush_text();
  // Decided only after the whole format is read, because the marker may follow the hour, as in
  // "h:mm AP".
  if (day_period) {
    for (const std::size_t h : h_fields) {
      Field& field = pattern.pieces_[h].field;
      field = field == Field::Hour ? Field::Hour12 : Field::Hour12_2;
    }
  }
  // Append writes through a raw pointer, so this sum must never be too small. "M/d/yyyy" gets 3 *
  // 8 + 2 = 26 characters, though it writes at most 10.
  for (const Piece& piece : pattern.pieces_) {
    pattern.max_size_ += piece.field == Field::Text        ? piece.text.size()
                         : piece.field == Field::DayPeriod ? std::max(piece.text.size(), piece.pm.size())
                                                           : kMaxDigits;
  }
  return pattern;
}

std::optional<DateTimePattern> DateTimePattern::ForDates(const QLocale& locale, const QString& format) {
  std::optional<DateTimePattern> pattern = Compile(locale, format);
  if (!pattern) return std::nullopt;
  QString ours;
  // The samples lie on both sides of each change in width or century: years below 1000 show the
  // padding, and days 9 and 10 show one digit against two. Day 28 exists in every month, so each
  // sample is a valid date.
  for (const int year : {100, 999, 1000, 1899, 1900, 1999, 2000, 2009, 2024, 9999}) {
    for (int month = 1; month <= 12; ++month) {
      for (const int day : {1, 9, 10, 28}) {
        ours.clear();
        pattern->Append(ours, year, month, day, 0, 0, 0);
        if (ours != WithAsciiDigits(locale.toString(QDate(year, month, day), format))) return std::nullopt;
      }
    }
  }
  return pattern;
}

std::optional<DateTimePattern> DateTimePattern::ForTimes(const QLocale& locale, const QString& format) {
  std::optional<DateTimePattern> pattern = Compile(locale, format);
  if (!pattern) return std::nullopt;
  QString ours;
  // Every hour is tried, which covers midnight, noon and the change of day period.
  for (int hour = 0; hour < 24; ++hour) {
    for (const int minute : {0, 5, 10, 59}) {
      for (const int second : {0, 7, 30}) {
        ours.clear();
        pattern->Append(ours, 2000, 1, 1, hour, minute, second);
        if (ours != WithAsciiDigits(locale.toString(QTime(hour, minute, second), format)))
          return std::nullopt;
      }
    }
  }
  return pattern;
}

void DateTimePattern::Append(QString& out, int year, int month, int day, int hour, int minute,
                             int second) const {
  // Written where the text goes, room for the longest made once: a date is
  // written for every contact.
  const qsizetype start = out.size();
  out.resize(start + max_size_);
  // Fetched after the resize, which may move the string's buffer.
  QChar* const begin = out.data() + start;
  QChar* at = begin;
  for (const Piece& piece : pieces_) {
    switch (piece.field) {
      case Field::Text:
        at = WriteText(at, piece.text);
        break;
      case Field::Day:
        at = WriteNumber(at, day, 1);
        break;
      case Field::Day2:
        at = WriteNumber(at, day, 2);
        break;
      case Field::Month:
        at = WriteNumber(at, month, 1);
        break;
      case Field::Month2:
        at = WriteNumber(at, month, 2);
        break;
      case Field::Year2:
        at = WriteNumber(at, year % 100, 2);
        break;
      case Field::Year4:
        at = WriteNumber(at, year, 4);
        break;
      case Field::Hour:
        at = WriteNumber(at, hour, 1);
        break;
      case Field::Hour2:
        at = WriteNumber(at, hour, 2);
        break;
      case Field::Hour12:
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        at = WriteNumber(at, hour % 12 == 0 ? 12 : hour % 12, 1);
        break;
      case Field::Hour12_2:
        at = WriteNumber(at, hour % 12 == 0 ? 12 : hour % 12, 2);
        break;
      case Field::Minute:
        at = WriteNumber(at, minute, 1);
        break;
      case Field::Minute2:
        at = WriteNumber(at, minute, 2);
        break;
      case Field::Second:
        at = WriteNumber(at, second, 1);
        break;
      case Field::Second2:
        at = WriteNumber(at, second, 2);
        break;
      case Field::DayPeriod:
        // Noon, hour 12, already takes the afternoon's text.
        at = WriteText(at, hour < 12 ? piece.text : piece.pm);
        break;
    }
  }
  // Cuts off the unused room, keeping whatever `out` held before the call.
  out.resize(start + (at - begin));
}

}  // namespace extract
