// SPDX-License-Identifier: GPL-3.0-or-later
// Wiping a text; see wiped_text.h.
#include "logbook/wiped_text.h"

#include "jet/secret_text.h"

namespace logbook {

void WipeText(QString& text) {
  // data() on a text no other shares writes where it stands, with no copy.
  if (text.isDetached() && text.capacity() > 0) {
    jet::wipe(text.data(), static_cast<std::size_t>(text.capacity()) * sizeof(QChar));
  }
  text = QString();
}

}  // namespace logbook
