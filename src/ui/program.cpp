// SPDX-License-Identifier: GPL-3.0-or-later
// The run between the stop signals' handlers, which are in place from the window's
// Load to its end.
#include "ui/program.h"

#include "ui/stop_signals.h"

namespace ui {

int RunProgram(frmMain& window) {
  const StopSignals stop_signals([&window](int number) { window.StopForSignal(number); });
  return window.DeliverLoad();
}

}  // namespace ui
