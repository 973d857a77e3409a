// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time formats from a locale's parts; see locale_formats.h.
#include "extract/locale_formats.h"

#include <QChar>
#include <QStringView>
#include <optional>
#include <vector>

#include "extract/windows_1252.h"

namespace extract {
namespace {

using Field = DateTimePattern::Field;
using Piece = DateTimePattern::Piece;

// One piece of a format in QLocale's notation: a field (a run of one format
// letter; "AP" and "ap" are one day-period field) or the literal text between
// fields, quotes removed.
struct FormatPiece {
  enum class Kind { kLiteral, kDay, kMonth, kYear, kHour, kMinute, kSecond, kDayPeriod, kOther };
  Kind kind;
  QString text;  // the field's letters, or the literal text
};

FormatPiece::Kind KindOf(QChar letter) {
  switch (letter.unicode()) {
    case u'd':
      return FormatPiece::Kind::kDay;
    case u'M':
      return FormatPiece::Kind::kMonth;
    case u'y':
      return FormatPiece::Kind::kYear;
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

std::vector<FormatPiece> FormatPieces(QStringView format) {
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
      // Quoted text, in which two quotes stand for one; two quotes outside it are
      // one quote too, and an unclosed quote runs to the end.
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
    pieces.push_back({kind, format.mid(i, end - i).toString()});
    i = end;
  }
  return pieces;
}

// `text` as a line of the extract holds it: without the invisible direction and
// joining marks (which Windows-1252 has no byte for), every space a plain space.
QString Plain(QStringView text) {
  QString plain;
  plain.reserve(text.size());
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Format) continue;
    plain += c.category() == QChar::Separator_Space ? QChar(u' ') : c;
  }
  return plain;
}

// Windows-1252 holds it, and it does not split a line's field.
bool Writable(const QString& text) { return FitsWindows1252(text) && !text.contains(u','); }

bool HasLetterOrDigit(const QString& text) {
  for (const QChar c : text) {
    if (c.isLetterOrNumber()) return true;
  }
  return false;
}

DateTimePattern DatePatternOf(const QLocale& locale) {
  std::vector<Piece> pieces;
  const auto add = [&pieces](Field field) { pieces.push_back({field, {}}); };
  for (const FormatPiece& piece : FormatPieces(locale.dateFormat(QLocale::ShortFormat))) {
    const bool one_letter = piece.text.size() == 1;
    switch (piece.kind) {
      case FormatPiece::Kind::kLiteral:
        if (!pieces.empty() && pieces.back().field == Field::kText) {
          pieces.back().text += Plain(piece.text);  // around a field left out
        } else {
          pieces.push_back({Field::kText, Plain(piece.text)});
        }
        break;
      case FormatPiece::Kind::kDay:
        if (piece.text.size() <= 2) add(one_letter ? Field::kDay : Field::kDay2);  // else a weekday's name
        break;
      case FormatPiece::Kind::kMonth:
        add(piece.text.size() == 2 ? Field::kMonth2 : Field::kMonth);  // a name as its number
        break;
      case FormatPiece::Kind::kYear:
        add(Field::kYear4);  // a two-digit year would be ambiguous across centuries
        break;
      default:
        break;  // nothing of the time of day
    }
  }
  // Neighbouring literals are joined, so one that is neither first nor last stands
  // between two fields and must keep them apart.
  std::vector<Piece> written;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    if (piece.field == Field::kText && (piece.text.isEmpty() || !Writable(piece.text))) {
      if (i == 0 || i + 1 == pieces.size()) continue;
      piece.text = QStringLiteral("/");
    }
    written.push_back(std::move(piece));
  }
  return DateTimePattern(std::move(written));
}

DateTimePattern TwentyFourHourClock(bool two_digit_hour, const QString& separator) {
  return DateTimePattern({{two_digit_hour ? Field::kHour2 : Field::kHour, {}},
                          {Field::kText, separator},
                          {Field::kMinute2, {}},
                          {Field::kText, separator},
                          {Field::kSecond2, {}}});
}

std::optional<std::size_t> FindPiece(const std::vector<FormatPiece>& pieces, FormatPiece::Kind kind) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind == kind) return i;
  }
  return std::nullopt;
}

DateTimePattern TimePatternOf(const QLocale& locale) {
  const std::vector<FormatPiece> pieces = FormatPieces(locale.timeFormat(QLocale::ShortFormat));
  const std::optional<std::size_t> hour = FindPiece(pieces, FormatPiece::Kind::kHour);
  const std::optional<std::size_t> minute = FindPiece(pieces, FormatPiece::Kind::kMinute);
  const QString colon = QStringLiteral(":");
  if (!hour || !minute || *minute < *hour) return TwentyFourHourClock(false, colon);

  // The locale's separator between hours and minutes, unless it is a word
  // ("HH 'h' mm") or cannot be written: then the clock's usual colon.
  QString separator;
  if (*minute == *hour + 2) separator = Plain(pieces[*hour + 1].text).trimmed();
  if (separator.isEmpty() || HasLetterOrDigit(separator) || !Writable(separator)) separator = colon;
  // Minutes and seconds always take two digits: "13:5:09" reads as a typing error.
  const bool two_digit_hour = pieces[*hour].text.size() >= 2;

  // A twelve-hour clock needs its day period; where the words cannot be written,
  // the clock runs to 24 hours instead.
  const QString am = Plain(locale.amText());
  const QString pm = Plain(locale.pmText());
  const bool twelve_hour =
      pieces[*hour].text.startsWith(u'h') && !am.isEmpty() && !pm.isEmpty() && Writable(am) && Writable(pm);
  if (!twelve_hour) return TwentyFourHourClock(two_digit_hour, separator);

  // The day period on the side where the locale puts it (after the clock when the
  // short time has none), spaced from the clock unless the locale joins them.
  std::vector<Piece> clock = {{two_digit_hour ? Field::kHour12_2 : Field::kHour12, {}},
                              {Field::kText, separator},
                              {Field::kMinute2, {}},
                              {Field::kText, separator},
                              {Field::kSecond2, {}}};
  const Piece space{Field::kText, QStringLiteral(" ")};
  const Piece period_piece{Field::kDayPeriod, {}};
  const std::optional<std::size_t> period = FindPiece(pieces, FormatPiece::Kind::kDayPeriod);
  std::vector<Piece> time;
  if (period && *period < *hour) {
    time.push_back(period_piece);
    if (*hour != *period + 1) time.push_back(space);
    time.insert(time.end(), clock.begin(), clock.end());
  } else {
    time = clock;
    if (!period || *period != *minute + 1) time.push_back(space);
    time.push_back(period_piece);
  }
  return DateTimePattern(std::move(time), am, pm);
}

}  // namespace

DateTimeFormats FormatsForLocale(const QLocale& locale) {
  if (locale.language() == QLocale::C) return {};
  return {locale, DatePatternOf(locale), TimePatternOf(locale)};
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

}  // namespace extract
