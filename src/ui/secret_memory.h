// SPDX-License-Identifier: GPL-3.0-or-later
// The database password stays in this process's memory: no core file holds it,
// and no other process of the user may read it (ptrace, /proc/PID/mem), as
// password managers keep theirs.
#pragma once

namespace ui {

// No core file is written for the process, by the kernel or by a handler that
// honours the limit. Called first thing in main().
void TurnCoreDumpsOff();

// The process becomes non-dumpable: no core by any handler, and processes of
// the same user can no longer attach to it or read its memory. Desktop portals
// refuse a non-dumpable caller, so this comes once the window and the file
// dialog are done with, right before the password is read or asked.
void MakeProcessUndumpable();

}  // namespace ui
