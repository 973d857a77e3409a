// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP stop the run as closing the window does: the
// handler only notes the signal and wakes the event loop through a pipe, and the
// run hears of it the next time it processes pending events (once per county),
// or at the latest right before the new extract would replace the earlier one.
// A second signal while the run stops ends the program at once, removing the
// extract's named temporary file first. While the extract replaces the earlier
// one a signal waits (a replacement cut short would leave neither), and once it
// has, the run's work is done: a signal then changes nothing, and the status
// stays 0.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace ui {

class StopSignals {
 public:
  // Installs the handlers; `on_stop` runs inside event processing with the
  // signal's number. One object at a time.
  explicit StopSignals(std::function<void(int)> on_stop);
  // Puts the default handlers back; once the extract has replaced the earlier
  // one, the signals stay ignored until the program has ended.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The stop signal that came first, 0 if none: known from the moment its
  // handler ran, before event processing delivers it.
  static int Arrived();
  // Whether the extract may replace the earlier one now: false when a stop
  // signal has come. After true, signals wait until EndReplacing.
  static bool BeginReplacing();
  // `replaced`: the run's work is done and stop signals are ignored from now
  // on; false: they stop the run again, and one that came meanwhile does so.
  static void EndReplacing(bool replaced);

 private:
  void Deliver();

  std::function<void(int)> on_stop_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ui
