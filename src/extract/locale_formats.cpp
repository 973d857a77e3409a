// Date and time formats from a locale's parts; see locale_formats.h.
#include "extract/locale_formats.h"

#include <QChar>
#include <algorithm>
#include <optional>
#include <vector>

namespace extract {
namespace {

// One piece of a Qt date/time format: a field (a run of one format letter) or the
// literal text between fields, quotes removed.
struct FormatPiece {
  enum class Kind { kLiteral, kHour, kMinute, kSecond, kDayPeriod, kOther };
  Kind kind;
  QString text;
};

FormatPiece::Kind KindOf(QChar letter) {
  switch (letter.unicode()) {
    case u'h':
    case u'H':
      return FormatPiece::Kind::kHour;
    case u'm':
      return FormatPiece::Kind::kMinute;
    case u's':
      return FormatPiece::Kind::kSecond;
    case u'a':
    case u'A':
    case u'B':  // a flexible day period ("in the afternoon") that Qt leaves as a letter
      return FormatPiece::Kind::kDayPeriod;
    case u't':
    case u'z':
      return FormatPiece::Kind::kOther;
    default:
      return FormatPiece::Kind::kLiteral;
  }
}

std::vector<FormatPiece> Pieces(const QString& format) {
  std::vector<FormatPiece> pieces;
  const auto add_literal = [&pieces](QChar c) {
    if (pieces.empty() || pieces.back().kind != FormatPiece::Kind::kLiteral) {
      pieces.push_back({FormatPiece::Kind::kLiteral, {}});
    }
    pieces.back().text += c;
  };
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      // Quoted text; two quotes stand for one quote character.
      qsizetype end = i + 1;
      if (end < format.size() && format[end] == u'\'') {
        add_literal(u'\'');
        i = end + 1;
        continue;
      }
      for (; end < format.size(); ++end) {
        if (format[end] != u'\'') {
          add_literal(format[end]);
        } else if (end + 1 < format.size() && format[end + 1] == u'\'') {
          add_literal(u'\'');
          ++end;
        } else {
          break;
        }
      }
      i = end + 1;
      continue;
    }
    const FormatPiece::Kind kind = KindOf(c);
    if (kind == FormatPiece::Kind::kLiteral) {
      add_literal(c);
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    if (kind == FormatPiece::Kind::kDayPeriod && c != u'B') {
      if (end < format.size() && (format[end] == u'p' || format[end] == u'P')) ++end;
    } else {
      while (end < format.size() && format[end] == c) ++end;
    }
    pieces.push_back({kind, format.mid(i, end - i)});
    i = end;
  }
  return pieces;
}

std::optional<std::size_t> FindPiece(const std::vector<FormatPiece>& pieces, FormatPiece::Kind kind) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind == kind) return i;
  }
  return std::nullopt;
}

// The literal text between two pieces, empty when they touch or are not neighbours
// with one literal between them.
QString LiteralBetween(const std::vector<FormatPiece>& pieces, std::size_t first, std::size_t second) {
  if (second != first + 2 || pieces[first + 1].kind != FormatPiece::Kind::kLiteral) return {};
  return pieces[first + 1].text;
}

bool HasLetterOrDigit(const QString& text) {
  for (const QChar c : text) {
    if (c.isLetterOrNumber()) return true;
  }
  return false;
}

}  // namespace

QString TimeFormatWithSeconds(const QString& short_time) {
  const std::vector<FormatPiece> pieces = Pieces(short_time);
  const std::optional<std::size_t> hour = FindPiece(pieces, FormatPiece::Kind::kHour);
  const std::optional<std::size_t> minute = FindPiece(pieces, FormatPiece::Kind::kMinute);
  if (!hour || !minute || *minute < *hour) return {};

  // The locale's separator between hours and minutes, unless it is a word
  // ("HH 'h' mm"): then the clock's usual colon.
  QString separator = LiteralBetween(pieces, *hour, *minute).trimmed();
  if (separator.isEmpty() || HasLetterOrDigit(separator)) separator = QStringLiteral(":");
  // Minutes and seconds always take two digits: "13:5:09" reads as a typing error.
  const QString& hour_field = pieces[*hour].text;
  QString clock = hour_field + separator + QStringLiteral("mm") + separator + QStringLiteral("ss");

  // The day period in the locale's own case ("aP"), on the side where the locale
  // puts it, spaced from the clock as the locale spaces it. A twelve-hour clock
  // without one gets it after the clock, or its hours would be ambiguous.
  const std::optional<std::size_t> period = FindPiece(pieces, FormatPiece::Kind::kDayPeriod);
  const QString marker = QStringLiteral("aP");
  if (!period) return hour_field.startsWith(u'h') ? clock + u' ' + marker : clock;
  if (*period < *hour) {
    const bool spaced = !LiteralBetween(pieces, *period, *hour).isEmpty() || *hour != *period + 1;
    return marker + (spaced ? QStringLiteral(" ") : QString()) + clock;
  }
  const bool spaced = !LiteralBetween(pieces, *minute, *period).isEmpty() || *period != *minute + 1;
  return clock + (spaced ? QStringLiteral(" ") : QString()) + marker;
}

QString WithFourDigitYear(const QString& date_format) {
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < date_format.size();) {
    const QChar c = date_format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u'y') {
      result += c;
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < date_format.size() && date_format[end] == u'y') ++end;
    result += QString(end - i == 2 ? 4 : end - i, u'y');
    i = end;
  }
  return result;
}

QString WithAsciiDigits(QString text) {
  const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
  if (ascii) return text;
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    qsizetype width = 1;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      width = 2;
    }
    if (code >= 0x80 && QChar::category(code) == QChar::Number_DecimalDigit) {
      result += QChar(u'0' + QChar::digitValue(code));
    } else {
      result += QStringView(text).mid(i, width);
    }
    i += width - 1;
  }
  return result;
}

}  // namespace extract
