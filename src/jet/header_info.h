// SPDX-License-Identifier: GPL-3.0-or-later
// What a database's header page says of it, as Database::header() hands it out.
#pragma once

#include <cstdint>

#include "jet/value.h"

namespace jet {

struct HeaderInfo {
  std::uint16_t code_page = 0;
  std::uint16_t sort_order = 0;  // LCID, 1033 for "General"
  std::uint8_t sort_version = 0;
  DateTime creation_date;
  std::uint32_t database_key = 0;  // non-zero: pages are RC4-encrypted
  bool has_password = false;
};

}  // namespace jet
