// SPDX-License-Identifier: GPL-3.0-or-later
// RC4 key scheduling and keystream, applied in place.
#include "jet/rc4.h"

#include <array>
#include <utility>

namespace jet {

// Shuffles a 256-byte state by the key, then XORs data with the keystream drawn from it, starting
// afresh on each call.
void rc4_apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data) {
  std::array<std::uint8_t, 256> state;
  for (int i = 0; i < 256; ++i) state[i] = static_cast<std::uint8_t>(i);
  // The modulo below would divide by zero on an empty key, which leaves the state in ascending
  // order.
  if (!key.empty()) {
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
      j = static_cast<std::uint8_t>(j + state[i] + key[i % key.size()]);
      std::swap(state[i], state[j]);
    }
  }
  std::uint8_t i = 0;
  std::uint8_t j = 0;
  for (auto& byte : data) {
    i = static_cast<std::uint8_t>(i + 1);
    j = static_cast<std::uint8_t>(j + state[i]);
    std::swap(state[i], state[j]);
    byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
  }
}

}  // namespace jet
