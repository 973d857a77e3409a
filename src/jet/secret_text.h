// SPDX-License-Identifier: GPL-3.0-or-later
// A password's text, wiped from memory when it goes: a core dump or a page of
// freed memory should not show it. Moving one wipes what it moves from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jet {

// Overwrites `size` bytes at `data` with zeros, in a way the compiler keeps.
void wipe(void* data, std::size_t size);

class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::u16string_view text) : text_(text) {}
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;
  SecretText(const SecretText&) = delete;
  SecretText& operator=(const SecretText&) = delete;
  ~SecretText() { clear(); }

  std::u16string_view view() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear();

 private:
  std::u16string text_;
};

}  // namespace jet
