// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a field value; see value_text.h.
//
// The formats come from Qt's locale data (see locale_formats.h), made once; the
// patterns of date_time_pattern.h write every date and time.
#include "extract/value_text.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace extract {
namespace {

// Jet's Date/Time range: 100-01-01 to 9999-12-31 23:59:59.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;
constexpr qint64 kSecondsPerDay = 86400;

QString NumberText(double value, int significant_digits, const QLocale& locale) {
  QString text = QString::number(value, 'g', significant_digits);
  text.replace(u'e', u'E');
  text.replace(u'.', locale.decimalPoint());
  return text;
}

QString CurrencyText(qint64 ten_thousandths, const QLocale& locale) {
  const bool negative = ten_thousandths < 0;
  // Work on the magnitude as unsigned so that the smallest value does not overflow.
  const quint64 magnitude =
      negative ? 0 - static_cast<quint64>(ten_thousandths) : static_cast<quint64>(ten_thousandths);
  QString text = QString::number(magnitude / 10000);
  QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
  while (fraction.endsWith(u'0')) fraction.chop(1);
  if (!fraction.isEmpty()) text += locale.decimalPoint() + fraction;
  return negative ? u'-' + text : text;
}

// As Currency: the fraction without its trailing zeros, the locale's decimal
// separator, no group separators.
QString DecimalValueText(const logbook::Decimal& value, const QLocale& locale) {
  QString text = logbook::DecimalText(value);
  const qsizetype point = text.indexOf(u'.');
  if (point < 0) return text;
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) {
    text.chop(1);
  } else {
    text.replace(point, 1, locale.decimalPoint());
  }
  return text;
}

void AppendDateTimeText(QString& out, double days, const DateTimeFormats& formats) {
  if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) {
    Fail<ValueTextError>(
        QCoreApplication::translate(
            "ValueText", "The Date/Time value %1 lies outside the years 100 to 9999 and has no text")
            .arg(days));
  }
  // Before 1899-12-30 the fraction still counts forward from that day's midnight.
  const double whole_days = std::trunc(days);
  qint64 day_number = static_cast<qint64>(whole_days);
  qint64 seconds = std::llround(std::fabs(days - whole_days) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day_number;
  }
  const auto append_time = [&] {
    formats.time.AppendTime(out, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                            static_cast<int>(seconds % 60));
  };
  if (day_number == 0) {  // the zero date: the time of day alone
    append_time();
    return;
  }
  formats.date.AppendDate(out, CivilDateOf(day_number));
  if (seconds != 0) {
    out += u' ';
    append_time();
  }
}

}  // namespace

QString DateTimeText(double days, const DateTimeFormats& formats) {
  QString text;
  AppendDateTimeText(text, days, formats);
  return text;
}

QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats) {
  return std::visit(
      [&](const auto& v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, logbook::Null>) {
          Fail<ValueTextError>(QCoreApplication::translate("ValueText", "A Null value has no text"));
        } else if constexpr (std::is_same_v<T, QString>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? QStringLiteral("True") : QStringLiteral("False");
        } else if constexpr (std::is_same_v<T, float>) {
          return NumberText(v, 7, formats.locale);
        } else if constexpr (std::is_same_v<T, double>) {
          return NumberText(v, 15, formats.locale);
        } else if constexpr (std::is_same_v<T, logbook::Currency>) {
          return CurrencyText(v.ten_thousandths, formats.locale);
        } else if constexpr (std::is_same_v<T, logbook::DateTime>) {
          QString text;
          AppendDateTimeText(text, v.days, formats);
          return text;
        } else if constexpr (std::is_same_v<T, logbook::Decimal>) {
          return DecimalValueText(v, formats.locale);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          Fail<ValueTextError>(QCoreApplication::translate("ValueText", "A binary value has no text"));
        } else {
          return QString::number(v);  // the whole numbers
        }
      },
      value);
}

void AppendWholeNumber(QString& out, qint64 value) {
  // The magnitude as unsigned, so that the smallest value does not overflow.
  quint64 rest = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
  // Counted first, so that the digits are written where they go with one resize:
  // a number is written for every county and every contact.
  qsizetype length = value < 0 ? 2 : 1;
  for (quint64 left = rest; left >= 10; left /= 10) ++length;
  const qsizetype start = out.size();
  out.resize(start + length);
  QChar* const begin = out.data() + start;
  QChar* at = begin + length;
  do {
    *--at = QChar(static_cast<char16_t>(u'0' + rest % 10));
    rest /= 10;
  } while (rest > 0);
  if (value < 0) *--at = u'-';
}

void AppendValueText(const logbook::FieldValue& value, const DateTimeFormats& formats, QString& out) {
  // Texts, whole numbers and dates, what a sweep reads, are written straight
  // into `out`; the rest go through ValueText.
  if (const auto* text = std::get_if<QString>(&value)) {
    out.append(QStringView(*text));
  } else if (const auto* date = std::get_if<logbook::DateTime>(&value)) {
    AppendDateTimeText(out, date->days, formats);
  } else if (const auto* long_integer = std::get_if<qint32>(&value)) {
    AppendWholeNumber(out, *long_integer);
  } else if (const auto* integer = std::get_if<qint16>(&value)) {
    AppendWholeNumber(out, *integer);
  } else if (const auto* byte = std::get_if<quint8>(&value)) {
    AppendWholeNumber(out, *byte);
  } else {
    out.append(ValueText(value, formats));
  }
}

}  // namespace extract
