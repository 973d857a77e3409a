// SPDX-License-Identifier: GPL-3.0-or-later
// Text decoding, case folding and UTF-8 conversion.
#include "jet/text.h"

#include <cstdint>

#include "jet/format.h"

namespace jet {

// The low byte comes first: 41 00 gives U+0041. A last odd byte is dropped, so 5 bytes give 2
// characters.
std::u16string decode_utf16le(std::span<const std::uint8_t> bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return text;
}

namespace {

using format::text::kCompressedMark;
using format::text::kModeSwitch;

bool is_compressed(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == kCompressedMark[0] && bytes[1] == kCompressedMark[1];
}

// Calls `emit` with each character of a stored text value, plain UTF-16LE or the
// compressed form (text:: in jet/format.h), until it returns false.
template <typename Emit>
void for_each_stored_char(std::span<const std::uint8_t> bytes, Emit&& emit) {
  if (!is_compressed(bytes)) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      if (!emit(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8))) return;
    }
    return;
  }
  // After the mark the text starts with one byte a character. The bytes 41 00 34 12 00 42 give
  // "A", then U+1234 from the two-byte segment, then "B".
  bool one_byte = true;
  std::size_t i = sizeof kCompressedMark;
  while (i < bytes.size()) {
    if (bytes[i] == kModeSwitch) {  // in either mode
      one_byte = !one_byte;
      ++i;
      continue;
    }
    if (one_byte) {
      if (!emit(static_cast<char16_t>(bytes[i]))) return;
      ++i;
    } else {
      // A two-byte segment runs until the next 00 byte.
      std::size_t end = i;
      while (end < bytes.size() && bytes[end] != kModeSwitch) ++end;
      for (; i + 1 < end; i += 2) {
        if (!emit(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8))) return;
      }
      i = end;
    }
  }
}

}  // namespace

std::u16string decode_text(std::span<const std::uint8_t> bytes) {
  if (!is_compressed(bytes)) return decode_utf16le(bytes);
  // Never more characters than stored bytes; written in place, then cut to size.
  std::u16string text(bytes.size(), u'\0');
  char16_t* next = text.data();
  for_each_stored_char(bytes, [&](char16_t c) {
    *next++ = c;
    return true;
  });
  text.resize(static_cast<std::size_t>(next - text.data()));
  return text;
}

// Compares while decoding, without building a string, and stops at the first difference.
bool stored_text_equals_ignoring_case(std::span<const std::uint8_t> bytes, std::u16string_view wanted) {
  std::size_t at = 0;
  bool equal = true;
  for_each_stored_char(bytes, [&](char16_t c) {
    // The length test must come first, as it guards wanted[at]; it also refuses a stored text
    // longer than `wanted`. Equal characters skip the folding.
    if (at == wanted.size() || (c != wanted[at] && fold_case(c) != fold_case(wanted[at]))) {
      equal = false;
      return false;
    }
    ++at;
    return true;
  });
  // Catches a stored text that is too short: "Ab" against "abc" meets no difference but ends with
  // `at` at 2, not 3.
  return equal && at == wanted.size();
}

// Folds to upper case, one character to one; what has no counterpart in these ranges is returned
// as it is.
char16_t fold_case_beyond_ascii(char16_t c) {
  // U+00E9 becomes U+00C9. U+00F7 is the division sign, and 0x20 below it lies the multiplication
  // sign, not its capital.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A pairs, mostly upper at even code points
    // In these two runs the capitals are the odd code points: U+013A becomes U+0139.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
      return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
    }
    // These have no capital just before them; the dotless i (U+0131), for one, would turn into the
    // dotted capital I.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
  }
  // U+03C2, the final sigma, has no capital 0x20 below it and stays distinct from the other sigma.
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);
  return c;
}

std::string to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | c >> 18));
      out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// A byte that cannot start a sequence, or a sequence cut short, becomes U+FFFD and decoding goes
// on.
std::u16string from_utf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    std::uint32_t c = 0xFFFD;
    std::size_t length = 1;
    if (byte < 0x80) {
      c = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
    }
    if (length > 1) {
      if (i + length > text.size()) {
        // Only the lead byte is consumed, so each byte left over is looked at again: E2 82 at the
        // end gives two U+FFFD.
        length = 1;
      } else {
        // Keeps the lead byte's payload bits: the mask is 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        c = byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
          const auto next = static_cast<std::uint8_t>(text[i + k]);
          if ((next & 0xC0) != 0x80) {
            c = 0xFFFD;
            // Resumes at the byte that broke the sequence, so that it is not lost: C3 41 gives
            // U+FFFD, then "A".
            length = k;
            break;
          }
          c = c << 6 | (next & 0x3F);
        }
      }
    }
    i += length;
    // Beyond U+FFFF a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which splits into
    // D83D and DE00.
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c));
    }
  }
  return out;
}

}  // namespace jet
