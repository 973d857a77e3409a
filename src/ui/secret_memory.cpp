// SPDX-License-Identifier: GPL-3.0-or-later
// Both settings only ever take something away, so a refusal leaves the run as it
// would be without them; neither fails on Linux as called here.
#include "ui/secret_memory.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace ui {

void TurnCoreDumpsOff() {
  const rlimit none{0, 0};
  (void)::setrlimit(RLIMIT_CORE, &none);
}

void MakeProcessUndumpable() { (void)::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0); }

}  // namespace ui
