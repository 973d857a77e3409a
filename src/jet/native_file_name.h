// SPDX-License-Identifier: GPL-3.0-or-later
// A file named by its bytes, as the system takes them.
#pragma once

#include <string>

namespace jet {

// What a caller that has the name as text already can hand over without the
// cost of a std::filesystem::path.
struct NativeFileName {
  std::string bytes;
};

}  // namespace jet
