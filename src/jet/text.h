// SPDX-License-Identifier: GPL-3.0-or-later
// Text as Jet stores it and as the engine compares it: UTF-16LE or the compressed
// form, case-insensitive comparison, and UTF-8 for error messages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jet {

// Decodes a stored text value: plain UTF-16LE, or the compressed form (text:: in
// jet/format.h).
std::u16string decode_text(std::span<const std::uint8_t> bytes);

// Whether a stored text value (either form) equals `wanted` without regard to
// case, compared where it lies, without decoding it into a string.
bool stored_text_equals_ignoring_case(std::span<const std::uint8_t> bytes, std::u16string_view wanted);

// Plain UTF-16LE, as in column and index names.
std::u16string decode_utf16le(std::span<const std::uint8_t> bytes);

// The characters of SQL text and of numbers written as text, where only ASCII
// counts: blanks (space, tab, line breaks, form feed, vertical tab), decimal
// digits, and letters compared without regard to case (keywords).
constexpr bool is_blank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}
constexpr bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr char16_t ascii_upper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
constexpr bool equal_ignoring_ascii_case(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  }
  return true;
}

// Case folding as Jet's General sort order compares names and text: letters of
// the Latin, Greek and Cyrillic blocks compare without regard to case. Inline
// for ASCII, which names and most texts are made of.
char16_t fold_case_beyond_ascii(char16_t c);
inline char16_t fold_case(char16_t c) { return c < 0x80 ? ascii_upper(c) : fold_case_beyond_ascii(c); }
inline bool equal_ignoring_case(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  // From the end: names of one result often differ only there ("Field 1",
  // "Field 2").
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i] && fold_case(a[i]) != fold_case(b[i])) return false;
  }
  return true;
}

std::string to_utf8(std::u16string_view text);
std::u16string from_utf8(std::string_view text);

}  // namespace jet
