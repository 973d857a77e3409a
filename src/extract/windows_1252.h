// SPDX-License-Identifier: GPL-3.0-or-later
// Text to Windows-1252 bytes, the code page of the extract file.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <initializer_list>

namespace extract {

// Each character becomes its Windows-1252 byte; one that the code page cannot
// hold (a surrogate pair counts as one character) becomes "?".
QByteArray ToWindows1252(QStringView text);
// The same, appended to `bytes`.
void AppendWindows1252(QByteArray& bytes, QStringView text);
// The texts' bytes appended to `bytes`, `separator` between each two.
void AppendWindows1252Joined(QByteArray& bytes, std::initializer_list<QStringView> texts, char separator);

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(QStringView text);

}  // namespace extract
