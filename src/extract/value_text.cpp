// The text of a field value; see value_text.h.
//
// The formats come from Qt's locale data (see locale_formats.h); whether they
// suit the extract is decided once, when they are made, not per value.
#include "extract/value_text.h"

#include <QDate>
#include <QTime>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "extract/locale_formats.h"
#include "extract/windows_1252.h"

namespace extract {
namespace {

// Jet's Date/Time range: 100-01-01 to 9999-12-31 23:59:59.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0;
constexpr qint64 kSecondsPerDay = 86400;

// True when every date and time text of `formats` fits a line of the extract: for
// each month, each weekday and both day periods, Windows-1252 holds it and it has
// no ",". Checked once per run, so that one extract never mixes two forms.
bool TextsFitTheExtract(const DateTimeFormats& formats) {
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 7; ++day) {
      for (int hour : {1, 13}) {
        const QString text =
            WithAsciiDigits(formats.locale.toString(QDate(2023, month, day), formats.short_date) + u' ' +
                            formats.locale.toString(QTime(hour, 2, 3), formats.time));
        if (!FitsWindows1252(text) || text.contains(u',')) return false;
      }
    }
  }
  return true;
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

// The civil date `day_number` days after 1899-12-30, in the proleptic Gregorian
// calendar as QDate counts it; worked out directly, as a QDate would work out
// its year, month and day one at a time.
struct CivilDate {
  int year, month, day;
};
CivilDate CivilDateOf(qint64 day_number) {
  // Days counted from 0000-03-01, so that a leap day ends each year.
  constexpr qint64 kDaysFrom0000March1To1899December30 = 693899;
  constexpr qint64 kDaysPer400Years = 146097;
  const qint64 z = day_number + kDaysFrom0000March1To1899December30;
  const qint64 era = (z >= 0 ? z : z - (kDaysPer400Years - 1)) / kDaysPer400Years;
  const qint64 day_of_era = z - era * kDaysPer400Years;
  const qint64 year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / (kDaysPer400Years - 1)) / 365;
  const qint64 day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const qint64 march_based_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * march_based_month + 2) / 5 + 1);
  const int month = static_cast<int>(march_based_month < 10 ? march_based_month + 3 : march_based_month - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// DateTimeText appended to `out`, with the compiled formats where there are
// (nullptr: Qt's).
void AppendDateTimeWith(QString& out, double days, const DateTimeFormats& formats,
                        const DateTimePattern* date_pattern, const DateTimePattern* time_pattern) {
  if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) {
    Fail<ValueTextError>(
        QStringLiteral("The Date/Time value %1 lies outside the years 100 to 9999 and has no text")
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
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds / 60 % 60);
  const int second = static_cast<int>(seconds % 60);
  const auto append_time = [&] {
    if (time_pattern != nullptr) {
      time_pattern->Append(out, 0, 0, 0, hour, minute, second);
    } else {
      out += WithAsciiDigits(formats.locale.toString(QTime(hour, minute, second), formats.time));
    }
  };
  if (day_number == 0) {  // the zero date: the time of day alone
    append_time();
    return;
  }
  if (date_pattern != nullptr) {
    const CivilDate date = CivilDateOf(day_number);
    date_pattern->Append(out, date.year, date.month, date.day, 0, 0, 0);
  } else {
    out +=
        WithAsciiDigits(formats.locale.toString(QDate(1899, 12, 30).addDays(day_number), formats.short_date));
  }
  if (seconds != 0) {
    out += u' ';
    append_time();
  }
}

QString DateTimeTextWith(double days, const DateTimeFormats& formats, const DateTimePattern* date_pattern,
                         const DateTimePattern* time_pattern) {
  QString text;
  AppendDateTimeWith(text, days, formats, date_pattern, time_pattern);
  return text;
}

QString ValueTextWith(const logbook::FieldValue& value, const DateTimeFormats& formats,
                      const DateTimePattern* date_pattern, const DateTimePattern* time_pattern) {
  return std::visit(
      [&](const auto& v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, logbook::Null>) {
          Fail<ValueTextError>(QStringLiteral("A Null value has no text"));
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
          return DateTimeTextWith(v.days, formats, date_pattern, time_pattern);
        } else if constexpr (std::is_same_v<T, logbook::Decimal>) {
          return DecimalValueText(v, formats.locale);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          Fail<ValueTextError>(QStringLiteral("A binary value has no text"));
        } else {
          return QString::number(v);  // the whole numbers
        }
      },
      value);
}

}  // namespace

DateTimeFormats FormatsForLocale(const QLocale& locale) {
  if (locale.language() == QLocale::C) return {};
  DateTimeFormats formats{locale, WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)),
                          TimeFormatWithSeconds(locale.timeFormat(QLocale::ShortFormat))};
  if (formats.time.isEmpty() || !TextsFitTheExtract(formats)) return {};
  return formats;
}

DateTimeFormats FormatsForLocaleName(const QString& name) {
  // language[_territory][.codeset][@modifier]
  const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
  const QString modifier = name.section(u'@', 1);
  if (base.isEmpty() || base == u"C" || base == u"POSIX") return {};
  const QLocale locale(base);
  // A modifier that names a script ("@latin", "@devanagari") picks that script.
  for (int script = QLocale::AnyScript + 1; script <= QLocale::LastScript; ++script) {
    const auto as_script = static_cast<QLocale::Script>(script);
    if (modifier.compare(QLocale::scriptToString(as_script), Qt::CaseInsensitive) == 0) {
      return FormatsForLocale(QLocale(locale.language(), as_script, locale.territory()));
    }
  }
  return FormatsForLocale(locale);
}

DateTimeFormats FormatsFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return FormatsForLocaleName(value);
  }
  return {};
}

QString DateTimeText(double days, const DateTimeFormats& formats) {
  return DateTimeTextWith(days, formats, nullptr, nullptr);
}

QString ValueText(const logbook::FieldValue& value, const DateTimeFormats& formats) {
  return ValueTextWith(value, formats, nullptr, nullptr);
}

ValueTexts::ValueTexts(DateTimeFormats formats)
    : formats_(std::move(formats)),
      date_(DateTimePattern::ForDates(formats_.locale, formats_.short_date)),
      time_(DateTimePattern::ForTimes(formats_.locale, formats_.time)) {}

void AppendWholeNumber(QString& out, qint64 value) {
  std::array<char16_t, 20> digits{};
  std::size_t start = digits.size();
  // The magnitude as unsigned, so that the smallest value does not overflow.
  quint64 rest = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
  do {
    digits[--start] = static_cast<char16_t>(u'0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  if (value < 0) digits[--start] = u'-';
  out.append(QStringView(digits.data() + start, static_cast<qsizetype>(digits.size() - start)));
}

QString ValueTexts::Text(const logbook::FieldValue& value) const {
  return ValueTextWith(value, formats_, date_ ? &*date_ : nullptr, time_ ? &*time_ : nullptr);
}

void ValueTexts::AppendText(const logbook::FieldValue& value, QString& out) const {
  // Texts, whole numbers and dates, what a sweep reads, are written straight
  // into `out`; the rest go through Text.
  if (const auto* text = std::get_if<QString>(&value)) {
    out.append(QStringView(*text));
  } else if (const auto* date = std::get_if<logbook::DateTime>(&value)) {
    AppendDateTimeWith(out, date->days, formats_, date_ ? &*date_ : nullptr, time_ ? &*time_ : nullptr);
  } else if (const auto* long_integer = std::get_if<qint32>(&value)) {
    AppendWholeNumber(out, *long_integer);
  } else if (const auto* integer = std::get_if<qint16>(&value)) {
    AppendWholeNumber(out, *integer);
  } else if (const auto* byte = std::get_if<quint8>(&value)) {
    AppendWholeNumber(out, *byte);
  } else {
    out.append(Text(value));
  }
}

QString ValueTexts::DateTime(double days) const {
  return DateTimeTextWith(days, formats_, date_ ? &*date_ : nullptr, time_ ? &*time_ : nullptr);
}

}  // namespace extract
