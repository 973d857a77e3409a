// CSV fields for logbook-query, one form for each kind of value.
#include "csv_output.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace logbook_query {
namespace {

QString Quoted(QString text) {
  text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + text + u'"';
}

// The shortest text that reads back as the same number.
template <typename Number>
QString ShortestNumber(Number value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString CurrencyText(qint64 ten_thousandths) {
  const bool negative = ten_thousandths < 0;
  // Unsigned, so that the smallest value has a magnitude too.
  const quint64 magnitude =
      negative ? 0 - static_cast<quint64>(ten_thousandths) : static_cast<quint64>(ten_thousandths);
  return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + u'.' +
         QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
}

QString HexBytes(const QByteArray& bytes) {
  return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

}  // namespace

QString DateTimeText(const logbook::DateTime& value) {
  // Jet's dates run from the year 100 to 9999; anything else is shown as the
  // stored number of days.
  constexpr double kFirstDay = -657434;
  constexpr double kLastDay = 2958466;
  if (!std::isfinite(value.days) || value.days < kFirstDay || value.days >= kLastDay) {
    return ShortestNumber(value.days);
  }
  // The whole part counts days from 1899-12-30; the fraction, also for days
  // before it, is the time of day.
  const double whole = std::trunc(value.days);
  constexpr qint64 kMillisecondsPerDay = 86'400'000;
  qint64 milliseconds = std::llround(std::fabs(value.days - whole) * kMillisecondsPerDay);
  QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
  if (milliseconds >= kMillisecondsPerDay) {
    milliseconds -= kMillisecondsPerDay;
    date = date.addDays(1);
  }
  QString text = QStringLiteral("%1-%2-%3 %4:%5:%6")
                     .arg(date.year(), 4, 10, QChar(u'0'))
                     .arg(date.month(), 2, 10, QChar(u'0'))
                     .arg(date.day(), 2, 10, QChar(u'0'))
                     .arg(milliseconds / 3'600'000, 2, 10, QChar(u'0'))
                     .arg(milliseconds / 60'000 % 60, 2, 10, QChar(u'0'))
                     .arg(milliseconds / 1000 % 60, 2, 10, QChar(u'0'));
  if (milliseconds % 1000 != 0) text += QStringLiteral(".%1").arg(milliseconds % 1000, 3, 10, QChar(u'0'));
  return text;
}

QString CsvField(const logbook::FieldValue& value) {
  return std::visit(
      [](const auto& v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, logbook::Null>) {
          return QString();
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? QStringLiteral("1") : QStringLiteral("0");
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return ShortestNumber(v);
        } else if constexpr (std::is_same_v<T, logbook::Currency>) {
          return CurrencyText(v.ten_thousandths);
        } else if constexpr (std::is_same_v<T, logbook::DateTime>) {
          return Quoted(DateTimeText(v));
        } else if constexpr (std::is_same_v<T, QString>) {
          return Quoted(v);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          return HexBytes(v);
        } else {
          return QString::number(v);
        }
      },
      value);
}

}  // namespace logbook_query
