// SPDX-License-Identifier: GPL-3.0-or-later
// Folder and call sign from the chosen file's name, with checked 16-bit sums.
#include "ui/call_sign.h"

#include <QCoreApplication>

#include <limits>

namespace ui {
namespace {

// a + b in 16 bits, or an overflow failure that names the file.
qint16 Add16(qint16 a, qint16 b, const QString& name) {
  const int sum = int(a) + int(b);
  if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min()) {
    Fail<CallSignError>(QCoreApplication::translate(
                            "CallSign", "Overflow while taking the call sign from the file name \"%1\"")
                            .arg(name));
  }
  return qint16(sum);
}

}  // namespace

qint16 LastPosition(const QString& name, QChar character) {
  const qsizetype position = name.lastIndexOf(character) + 1;
  if (position > std::numeric_limits<qint16>::max()) {
    Fail<CallSignError>(QCoreApplication::translate(
                            "CallSign", "Overflow: the file name \"%1\" is longer than 32767 characters")
                            .arg(name.left(80) + QStringLiteral("...")));
  }
  return qint16(position);
}

// A position counted from 1 is also the number of characters up to and including the "/".
QString DataFolderOf(const QString& name) { return name.left(LastPosition(name, QLatin1Char('/'))); }

QString CallSignOf(const QString& name) {
  const qint16 space = LastPosition(name, QLatin1Char(' '));
  const qint16 dot = LastPosition(name, QLatin1Char('.'));
  const qint16 length = Add16(Add16(dot, qint16(-space), name), qint16(-1), name);
  const qint16 start = Add16(space, 1, name);
  if (length < 0) {
    Fail<CallSignError>(
        QCoreApplication::translate("CallSign",
                                    "Cannot take the call sign from the file name \"%1\": it has "
                                    "no \".\" after its last space (call-sign length %2)")
            .arg(name, QString::number(length)));  // in one pass: a "%1" in the name stays
  }
  return name.mid(start - 1, length);
}

}  // namespace ui
