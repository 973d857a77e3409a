// Text as Jet stores it and as the engine compares it: UTF-16LE or the compressed
// form, case-insensitive comparison, and UTF-8 for error messages.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jet {

// Decodes a stored text value: plain UTF-16LE, or the compressed form that starts
// with FF FE (one byte per character, a 00 byte switching between one-byte and
// two-byte characters).
std::u16string decode_text(std::span<const std::uint8_t> bytes);

// Whether a stored text value (either form) equals `wanted` without regard to
// case, compared where it lies, without decoding it into a string.
bool stored_text_equals_ignoring_case(std::span<const std::uint8_t> bytes, std::u16string_view wanted);

// Plain UTF-16LE, as in column and index names.
std::u16string decode_utf16le(std::span<const std::uint8_t> bytes);

// Case folding as Jet's General sort order compares names and text: letters of
// the Latin, Greek and Cyrillic blocks compare without regard to case.
char16_t fold_case(char16_t c);
bool equal_ignoring_case(std::u16string_view a, std::u16string_view b);

std::string to_utf8(std::u16string_view text);
std::u16string from_utf8(std::string_view text);

}  // namespace jet
