// The text of a field value; see value_text.h.
//
// Qt's locale data gives the short date and the long time format; the long time
// format carries the time zone, which the run time's conversion never writes, so
// it is taken out, and a two-digit year is widened to four so that the extract's
// dates stay unambiguous across centuries.
#include "extract/value_text.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace extract {
namespace {

// Jet's Date/Time range: 100-01-01 to 9999-12-31 23:59:59.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;
constexpr qint64 kSecondsPerDay = 86400;

// Applies `edit` to each run of one unquoted format letter, keeping quoted text.
template <typename Edit>
QString EditFormatRuns(const QString& format, QChar letter, Edit edit) {
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != letter) {
      result += c;
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < format.size() && format[end] == letter) ++end;
    edit(result, end - i, end < format.size() ? format[end] : QChar());
    i = end;
  }
  return result;
}

QString WithoutTimeZone(const QString& format) {
  QString result = EditFormatRuns(format, u't', [](QString& out, qsizetype, QChar) {
    if (out.endsWith(u' ')) out.chop(1);
  });
  return result.trimmed();
}

QString WithFourDigitYear(const QString& format) {
  return EditFormatRuns(format, u'y', [](QString& out, qsizetype length, QChar) {
    out += QString(length == 2 ? 4 : length, u'y');
  });
}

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

}  // namespace

DateTimeFormats FormatsForLocaleName(const QString& name) {
  const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
  if (base.isEmpty() || base == u"C" || base == u"POSIX") return {};
  const QLocale locale(base);
  if (locale.language() == QLocale::C) return {};
  return {locale, WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)),
          WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))};
}

DateTimeFormats FormatsFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return FormatsForLocaleName(value);
  }
  return {};
}

QString DateTimeText(double days, const DateTimeFormats& formats) {
  if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) {
    throw ValueTextError(
        QStringLiteral("The Date/Time value %1 lies outside the years 100 to 9999 and has no text")
            .arg(days)
            .toStdString());
  }
  // Before 1899-12-30 the fraction still counts forward from that day's midnight.
  const double whole_days = std::trunc(days);
  qint64 day_number = static_cast<qint64>(whole_days);
  qint64 seconds = std::llround(std::fabs(days - whole_days) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day_number;
  }
  const auto time_text = [&] {
    return formats.locale.toString(QTime(0, 0).addSecs(static_cast<int>(seconds)), formats.time);
  };
  if (day_number == 0) return time_text();  // the zero date: the time of day alone
  QString text = formats.locale.toString(QDate(1899, 12, 30).addDays(day_number), formats.short_date);
  if (seconds != 0) text += u' ' + time_text();
  return text;
}

QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats) {
  return std::visit(
      [&formats](const auto& v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, logbook::Null>) {
          throw ValueTextError("A Null value has no text");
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
          return DateTimeText(v.days, formats);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          throw ValueTextError("A binary value has no text");
        } else {
          return QString::number(v);  // the whole numbers
        }
      },
      value);
}

}  // namespace extract
