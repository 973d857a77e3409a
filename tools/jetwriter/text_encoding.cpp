// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 in, Jet text out. Compression follows the rule every reader agrees on:
// all characters U+0001..U+00FF, at least 3 and at most 1024 of them. A value that
// starts with U+FEFF would look compressed, so it gets an explicit mode switch.
#include "text_encoding.h"

#include <iterator>

#include "jet/format.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"

namespace jetwriter {

using jet::format::text::kCompressedMark;
using jet::format::text::kModeSwitch;

std::u16string folded_name(std::u16string name) {
  for (auto& unit : name) unit = jet::fold_case(unit);
  return name;
}

std::u16string utf8_to_utf16(std::string_view text, const std::string& what) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  auto bad = [&] { throw WriteError(what + ": text is not valid UTF-8"); };
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t code = 0;
    std::size_t extra = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07;
      extra = 3;
    } else {
      bad();
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) bad();
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) bad();
      code = (code << 6) | (next & 0x3F);
    }
    const bool overlong =
        (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) bad();
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += extra + 1;
  }
  return out;
}

Bytes utf16le(const std::u16string& text) {
  Bytes out;
  out.reserve(text.size() * 2);
  for (char16_t unit : text) append_u16(out, unit);
  return out;
}

Bytes encode_jet_text(const std::u16string& text) {
  bool one_byte = text.size() >= 3 && text.size() <= 1024;
  for (char16_t unit : text) {
    if (unit == 0 || unit > 0xFF) {
      one_byte = false;
      break;
    }
  }
  if (one_byte) {
    Bytes out(std::begin(kCompressedMark), std::end(kCompressedMark));
    for (char16_t unit : text) out.push_back(static_cast<std::uint8_t>(unit));
    return out;
  }
  if (!text.empty() && text[0] == 0xFEFF) {
    // FF FE 00 switches to plain UTF-16 at once; a later unit with a zero low
    // byte would switch back, so such a value cannot be stored unambiguously.
    for (char16_t unit : text) {
      if ((unit & 0xFF) == 0)
        throw WriteError("text starting with U+FEFF cannot also hold a character with a zero low byte");
    }
    Bytes out(std::begin(kCompressedMark), std::end(kCompressedMark));
    out.push_back(kModeSwitch);
    append(out, utf16le(text));
    return out;
  }
  return utf16le(text);
}

}  // namespace jetwriter
