// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed buffer and a flag that is set only once the name in it is whole.
#include "extract/temporary_file_on_exit.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace extract {
namespace {

char remembered[PATH_MAX];
volatile std::sig_atomic_t have_name = 0;

}  // namespace

void RememberTemporaryFile(const std::string& name) noexcept {
  have_name = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (name.size() >= sizeof remembered) return;  // too long for any path: nothing to remove
  std::memcpy(remembered, name.c_str(), name.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  have_name = 1;
}

void ForgetTemporaryFile() noexcept { have_name = 0; }

void RemoveTemporaryFileNow() noexcept {
  if (have_name != 0) {
    ::unlink(remembered);
    have_name = 0;
  }
}

}  // namespace extract
