// SIGTERM, SIGINT and SIGHUP stop the run as closing the window does: the
// handler only notes the signal and wakes the event loop through a pipe, and the
// run hears of it the next time it processes pending events (once per county).
// A second signal while the run stops ends the program at once, removing the
// extract's named temporary file first.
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
  // Puts the default handlers back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void Deliver();

  std::function<void(int)> on_stop_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ui
