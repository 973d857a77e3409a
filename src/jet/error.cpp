// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape of the message for a damaged file.
#include "jet/error.h"

namespace jet {

void throw_damaged(std::string_view where, std::string_view what) {
  std::string message = "Damaged database ";
  message += where;
  message += ": ";
  message += what;
  throw Error(message);
}

}  // namespace jet
