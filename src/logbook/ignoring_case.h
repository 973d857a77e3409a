// SPDX-License-Identifier: GPL-3.0-or-later
// Words compared without regard to case, as the data-objects platform compares
// connection-string keywords.
#pragma once

#include <QStringView>
#include <cstring>

namespace logbook {

// Whether `text` is `word` without regard to case. The words are ASCII, so an
// ASCII text is compared here, one quick comparison first for the spelling the
// program writes; any other character goes to Qt's full case folding (some
// non-ASCII characters fold to ASCII letters).
inline bool SameIgnoringCase(QStringView text, QStringView word) {
  if (text.size() != word.size()) return false;
  if (std::memcmp(text.utf16(), word.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t)) == 0)
    return true;
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x80) return text.compare(word, Qt::CaseInsensitive) == 0;
    if (upper(c) != upper(word[i].unicode())) return false;
  }
  return true;
}

}  // namespace logbook
