// SPDX-License-Identifier: GPL-3.0-or-later
// Wiping a text; see wiped_text.h.
#include "logbook/wiped_text.h"

#include <algorithm>
#include <stdexcept>

#include "jet/secret_text.h"

namespace logbook {

void WipeText(QString& text) {
  // data() on a text no other shares writes where it stands, with no copy.
  if (text.isDetached() && text.capacity() > 0) {
    jet::wipe(text.data(), static_cast<std::size_t>(text.capacity()) * sizeof(QChar));
  }
  text = QString();
}

WipedBuffer::WipedBuffer(qsizetype capacity)
    : more_(capacity > kRoom ? std::make_unique_for_overwrite<char16_t[]>(static_cast<std::size_t>(capacity))
                             : nullptr),
      chars_(more_ ? more_.get() : room_),
      capacity_(std::max(capacity, kRoom)) {}

WipedBuffer::~WipedBuffer() { jet::wipe(chars_, static_cast<std::size_t>(size_) * sizeof(char16_t)); }

void WipedBuffer::TooLong() { throw std::length_error("a wiped buffer's text outgrew its room"); }

}  // namespace logbook
