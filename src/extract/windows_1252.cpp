// SPDX-License-Identifier: GPL-3.0-or-later
// Text to Windows-1252 bytes. The code page is Latin-1 except for 0x80-0x9F,
// which hold typographic characters; the five bytes it leaves undefined there map
// to the C1 controls of the same number, as Windows itself maps them.
#include "extract/windows_1252.h"

#include <algorithm>
#include <array>

namespace extract {
namespace {

// The character of each byte 0x80-0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Writes the bytes of `text` at `out`, at most one a character; returns the end.
char* WriteWindows1252(char* out, QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      *out++ = '?';  // the pair is one character
      ++i;
    } else {
      *out++ = QChar::isSurrogate(c) ? '?' : ByteOf(c);
    }
  }
  return out;
}

}  // namespace

bool FitsWindows1252(QStringView text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return !c.isSurrogate() && (c == u'?' || ByteOf(c.unicode()) != '?'); });
}

QByteArray ToWindows1252(QStringView text) {
  QByteArray bytes;
  AppendWindows1252(bytes, text);
  return bytes;
}

void AppendWindows1252(QByteArray& bytes, QStringView text) { AppendWindows1252Joined(bytes, {text}, ','); }

void AppendWindows1252Joined(QByteArray& bytes, std::initializer_list<QStringView> texts, char separator) {
  // Each character gives at most one byte: room for them all is made at once
  // (growing the array as appending grows it), the bytes written in place, and
  // the array cut to what was written.
  qsizetype most = texts.size() > 0 ? static_cast<qsizetype>(texts.size()) - 1 : 0;
  for (const QStringView text : texts) most += text.size();
  const qsizetype start = bytes.size();
  bytes.resize(start + most);
  char* const begin = bytes.data() + start;
  char* out = begin;
  bool first = true;
  for (const QStringView text : texts) {
    if (!first) *out++ = separator;
    first = false;
    out = WriteWindows1252(out, text);
  }
  bytes.resize(start + (out - begin));
}

}  // namespace extract
