// SPDX-License-Identifier: GPL-3.0-or-later
// The program's QApplication, started so that a missing window system is a
// failure the user can read, not a crash.
//
// Qt ends the process with abort() (status 134, and a core) when no platform
// plugin starts: no display, as over ssh, or a display that refuses the
// connection. While Application's QApplication starts, Qt's fatal message ends
// the program instead with one line on standard error, "varlo-pemdu: no display
// to show the window on" followed by Qt's reason when it gave one, and the exit
// status 1. What Qt logs while it starts is held back until then: said as the
// reason when the start fails, passed on as usual when it succeeds.
#pragma once

#include <QApplication>

namespace ui {

namespace detail {
// Holds Qt's messages from its construction to the end of Application's.
class StartMessages {
 protected:
  StartMessages();
  // The start succeeded: passes the held messages on and lets Qt's own handler
  // take the next ones.
  void Started();
};
}  // namespace detail

// StartMessages comes first among the bases, so that it is in place before
// QApplication's construction begins.
class Application : private detail::StartMessages, public QApplication {
 public:
  Application(int& argc, char** argv);
};

}  // namespace ui
