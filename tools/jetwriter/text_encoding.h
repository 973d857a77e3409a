// SPDX-License-Identifier: GPL-3.0-or-later
// Text as Jet stores it: UTF-16LE, or the compressed form (text:: in
// jet/format.h) when every character fits in one byte.
#pragma once

#include <string>
#include <string_view>

#include "byte_io.h"

namespace jetwriter {

// Converts UTF-8 to UTF-16; throws WriteError("<what>: ...") on malformed input.
std::u16string utf8_to_utf16(std::string_view text, const std::string& what);

// The stored bytes of a Text or Memo value.
Bytes encode_jet_text(const std::u16string& text);

// Plain UTF-16LE bytes (names in table definitions are never compressed).
Bytes utf16le(const std::u16string& text);

// The name as Jet compares names (without regard to case, jet::fold_case): two
// tables or two columns of a table whose folded names are equal would clash.
std::u16string folded_name(std::u16string name);

}  // namespace jetwriter
