// SPDX-License-Identifier: GPL-3.0-or-later
// RC4, the stream cipher Jet uses to mask the header page and, when the database
// key is set, to encrypt every other page. The same call masks and unmasks.
#pragma once

#include <cstdint>
#include <span>

namespace jet {

void rc4_apply(std::span<const std::uint8_t> key, std::span<std::uint8_t> data);

}  // namespace jet
