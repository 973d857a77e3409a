// The self-pipe: the handler writes the signal's number into it, which is
// async-signal-safe, and a socket notifier reads it in the event loop.
#include "ui/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "extract/temporary_file_on_exit.h"
#include "ui/errors.h"

namespace ui {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipe_ends[2] = {-1, -1};
volatile std::sig_atomic_t first_signal = 0;

void OnStopSignal(int number) {
  if (first_signal != 0) {
    // Asked twice: no waiting for the next county.
    extract::RemoveTemporaryFileNow();
    ::_exit(128 + number);
  }
  first_signal = number;
  const auto byte = static_cast<unsigned char>(number);
  const int saved_errno = errno;
  (void)!::write(pipe_ends[1], &byte, 1);
  errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> on_stop) : on_stop_(std::move(on_stop)) {
  if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
    Fail<RunError>(QStringLiteral("Cannot make a pipe for signals"));
  first_signal = 0;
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
  for (int number : kStopSignals) std::signal(number, SIG_DFL);
  notifier_.reset();
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
  pipe_ends[0] = pipe_ends[1] = -1;
}

void StopSignals::Deliver() {
  unsigned char byte = 0;
  while (::read(pipe_ends[0], &byte, 1) == 1) {
    if (on_stop_) on_stop_(byte);
  }
}

}  // namespace ui
