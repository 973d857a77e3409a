// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of dates and times: a pattern of numeric fields, fixed texts and a
// day period, made once (locale_formats.h makes them from a locale's formats),
// that appends a value's digits and texts without parsing a format per value.
//
// A pattern writes only what it holds: ASCII digits and the texts it was made
// with. The civil date of a day number is worked out here, in the proleptic
// Gregorian calendar as QDate counts it.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace extract {

struct CivilDate {
  int year, month, day;
  bool operator==(const CivilDate&) const = default;
};
// The civil date `day_number` days after 1899-12-30.
CivilDate CivilDateOf(qint64 day_number);

class DateTimePattern {
 public:
  enum class Field {
    kText,
    kDay,     // 1-31
    kDay2,    // 01-31
    kMonth,   // 1-12
    kMonth2,  // 01-12
    kYear4,   // 0100-9999
    kHour,    // 0-23
    kHour2,   // 00-23
    kHour12,  // 1-12, with a day period
    kHour12_2,
    kMinute2,  // 00-59
    kSecond2,  // 00-59
    kDayPeriod
  };
  struct Piece {
    Field field = Field::kText;
    QString text;  // kText: the text
  };

  // `am` and `pm` are what a kDayPeriod writes before and after noon.
  explicit DateTimePattern(std::vector<Piece> pieces, QString am = {}, QString pm = {});
  // M/D/YYYY and h:mm:ss AM/PM, the forms of the C locale.
  static DateTimePattern CDate();
  static DateTimePattern CTime();

  void AppendDate(QString& out, const CivilDate& date) const;
  void AppendTime(QString& out, int hour, int minute, int second) const;

  // The same pattern in QLocale::toString's notation ("dd.MM.yyyy", "h:mm:ss aP"),
  // which writes the same text in a locale with these day-period texts.
  QString QtFormat() const;

 private:
  void Append(QString& out, int year, int month, int day, int hour, int minute, int second) const;

  std::vector<Piece> pieces_;
  QString am_;
  QString pm_;
  qsizetype max_size_ = 0;  // the most characters that Append writes
};

}  // namespace extract
