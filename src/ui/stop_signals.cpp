// SPDX-License-Identifier: GPL-3.0-or-later
// The self-pipe: the handler writes the signal's number into it, which is
// async-signal-safe, and a socket notifier reads it in the event loop. What the
// handler must know of the run is one lock-free atomic, so that it holds on
// whichever thread the signal lands.
#include "ui/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "extract/temporary_file_on_exit.h"
#include "ui/errors.h"

namespace ui {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The run as the handler sees it: running, a stop signal's number once one came,
// replacing while the extract takes the earlier one's place, finished once it has.
constexpr int kRunning = 0;
constexpr int kReplacing = -1;
constexpr int kFinished = -2;
std::atomic<int> run_state{kRunning};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler uses it");

int pipe_ends[2] = {-1, -1};

void WakeEventLoop(int number) {
  const auto byte = static_cast<unsigned char>(number);
  (void)!::write(pipe_ends[1], &byte, 1);
}

void OnStopSignal(int number) {
  const int saved_errno = errno;
  int state = kRunning;
  if (run_state.compare_exchange_strong(state, number)) {
    WakeEventLoop(number);
  } else if (state > 0) {
    // Asked twice: no waiting for the next county.
    extract::RemoveTemporaryFileNow();
    ::_exit(128 + number);
  } else if (state == kReplacing) {
    // Heard in the event loop only if the replacement fails.
    WakeEventLoop(number);
  }
  errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> on_stop) : on_stop_(std::move(on_stop)) {
  if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
    Fail<RunError>(QCoreApplication::translate("StopSignals", "Cannot make a pipe for signals"));
  run_state = kRunning;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_ends[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Deliver(); });
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // Blocked in each other's handler, so that two signals at once count as two.
  for (int number : kStopSignals) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (int number : kStopSignals) ::sigaction(number, &action, nullptr);
}

StopSignals::~StopSignals() {
  const auto disposition = run_state == kFinished ? SIG_IGN : SIG_DFL;
  for (int number : kStopSignals) std::signal(number, disposition);
  notifier_.reset();
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  pipe_ends[0] = pipe_ends[1] = -1;
}

int StopSignals::Arrived() {
  const int state = run_state;
  return state > 0 ? state : 0;
}

bool StopSignals::BeginReplacing() {
  int state = run_state;
  // From running, or finished by an earlier run in this process.
  while (state <= 0) {
    if (run_state.compare_exchange_weak(state, kReplacing)) return true;
  }
  return false;
}

void StopSignals::EndReplacing(bool replaced) { run_state = replaced ? kFinished : kRunning; }

void StopSignals::Deliver() {
  unsigned char byte = 0;
  while (::read(pipe_ends[0], &byte, 1) == 1) {
    // One that came while a replacement failed stops the run now.
    int state = kRunning;
    run_state.compare_exchange_strong(state, byte);
    if (run_state != kFinished && on_stop_) on_stop_(byte);
  }
}

}  // namespace ui
