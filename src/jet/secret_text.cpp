// SPDX-License-Identifier: GPL-3.0-or-later
// Wiping secrets; see secret_text.h.
#include "jet/secret_text.h"

#include <string.h>

#include <utility>

namespace jet {

void wipe(void* data, std::size_t size) {
  if (size != 0) ::explicit_bzero(data, size);
}

void SecretText::clear() {
  wipe(text_.data(), text_.capacity() * sizeof(char16_t));
  text_.clear();
}

SecretText::SecretText(SecretText&& other) noexcept : text_(std::move(other.text_)) {
  other.clear();  // a short text was copied out of the other's own buffer
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  if (this != &other) {
    clear();
    text_ = std::move(other.text_);
    other.clear();
  }
  return *this;
}

}  // namespace jet
