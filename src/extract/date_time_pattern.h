// A date or time format of Qt's (QLocale::toString's "M/d/yyyy", "h:mm:ss AP"),
// compiled once into its fields, so that writing a value appends digits and
// texts instead of parsing the format again for every value.
//
// Only formats of numeric fields and day periods compile; and a compiled format
// is used only when it writes a set of sample dates and times exactly as
// QLocale::toString writes them, in ASCII digits. Any other format has no
// compiled form and is left to Qt.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace extract {

class DateTimePattern {
 public:
  // The compiled form of a date format, checked against `locale`, or nullopt.
  static std::optional<DateTimePattern> ForDates(const QLocale& locale, const QString& format);
  // The same for a time format.
  static std::optional<DateTimePattern> ForTimes(const QLocale& locale, const QString& format);

  // Appends the date, the time of day, or both (as the format's fields ask).
  void Append(QString& out, int year, int month, int day, int hour, int minute, int second) const;
  // The most characters that Append writes.
  qsizetype MaxSize() const { return max_size_; }

 private:
  enum class Field {
    Text,
    Day,
    Day2,
    Month,
    Month2,
    Year2,
    Year4,
    Hour,
    Hour2,
    Hour12,
    Hour12_2,
    Minute,
    Minute2,
    Second,
    Second2,
    DayPeriod
  };
  struct Piece {
    Field field = Field::Text;
    QString text;  // Text: the text; DayPeriod: the morning's
    QString pm;    // DayPeriod: the afternoon's
  };
  static std::optional<DateTimePattern> Compile(const QLocale& locale, const QString& format);

  std::vector<Piece> pieces_;
  qsizetype max_size_ = 0;
};

}  // namespace extract
