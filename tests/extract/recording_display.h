// SPDX-License-Identifier: GPL-3.0-or-later
// A SweepDisplay that records every call in order, and can run a handler, stop the
// sweep or fail inside event processing, as the window's handlers would.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "extract/county_sweep.h"

namespace sweep_test {

class RecordingDisplay : public extract::SweepDisplay {
 public:
  void SetVersionCaption(const QString& caption) override { Record("Label2 " + caption); }
  void SetCountCaption(const QString& caption, bool last) override {
    Record("Recordcnt " + caption + (last ? QStringLiteral(" (last)") : QString()));
  }
  void ShowCount() override { Record("Recordcnt visible"); }
  void SetOutputCaption(const QString& caption) override { Record("Cmdoutname " + caption); }
  void ShowOutput() override { Record("Cmdoutname visible"); }
  void ShowFinish() override { Record("Cmdfinish visible"); }
  void ProcessPendingEvents() override {
    Record("events");
    ++event_rounds;
    if (on_events) on_events(event_rounds);
    if (fail_at_round == event_rounds) throw std::runtime_error("a handler failed");
  }
  bool StopRequested() const override {
    return (stop_at_round != 0 && event_rounds >= stop_at_round) || (stop_after_sweep && replacing_);
  }
  bool BeginReplacing() override {
    Record("begin replacing");
    replacing_ = true;
    return SweepDisplay::BeginReplacing();
  }
  void EndReplacing(bool replaced) override { Record(replaced ? "replaced" : "not replaced"); }

  std::vector<std::string> calls;
  int event_rounds = 0;
  int stop_at_round = 0;  // 0: never
  int fail_at_round = 0;  // 0: never
  // A stop that comes after the last county's events (in its queries, or while
  // the extract is synced): only the replacement's gate sees it.
  bool stop_after_sweep = false;
  std::function<void(int round)> on_events;

 private:
  void Record(const QString& call) { calls.push_back(call.toStdString()); }
  bool replacing_ = false;
};

}  // namespace sweep_test
