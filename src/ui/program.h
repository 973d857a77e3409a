// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run: the window's Load, with the stop signals handled as closing
// the window. main() and the tests that run the program as a process share it.
#pragma once

#include "ui/main_window.h"

namespace ui {

// Delivers the window's Load and returns the program's exit status: 0, 1 after
// a failure, 128 + the signal's number when a stop signal ended the run.
int RunProgram(frmMain& window);

}  // namespace ui
