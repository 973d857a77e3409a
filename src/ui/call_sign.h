// SPDX-License-Identifier: GPL-3.0-or-later
// The derivation of the logbook's folder and the operator's call sign from the
// full name of the chosen file. Positions count from 1 (0: the character does
// not occur) and all arithmetic is 16-bit signed, so a name that would need more
// fails with an overflow instead of giving a wrong part of the name.
#pragma once

#include <QString>
#include <QtGlobal>

#include "ui/errors.h"

namespace ui {

// Position (from 1) of the last `character` in `name`, 0 when it does not occur.
// Throws CallSignError when the position does not fit in 16 bits.
qint16 LastPosition(const QString& name, QChar character);

// `name` up to and including its last "/" (empty when there is none).
QString DataFolderOf(const QString& name);

// The characters between the last " " and the last "." of `name`. Throws
// CallSignError when the last "." comes before the last " " (or there is none).
QString CallSignOf(const QString& name);

}  // namespace ui
