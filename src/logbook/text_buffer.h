// SPDX-License-Identifier: GPL-3.0-or-later
// Text copied into a buffer that is used again and again: a text written for
// every query or every row then costs no allocation once the buffer has grown.
#pragma once

#include <QString>
#include <QStringView>
#include <cstring>

namespace logbook {

// Makes `into` a copy of `text`, in the buffer `into` already has when nothing
// else shares it. The copy is never a null QString, not even when empty.
inline void CopyText(QString& into, QStringView text) {
  if (!into.isDetached()) {
    into = text.isEmpty() ? QStringLiteral("") : text.toString();
    return;
  }
  const qsizetype size = text.size();
  const QChar* from = text.data();  // may lie in `into`, which a smaller size keeps where it is
  into.resize(size);
  std::memmove(into.data(), from, static_cast<std::size_t>(size) * sizeof(QChar));
}

}  // namespace logbook
