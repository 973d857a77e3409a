// SPDX-License-Identifier: GPL-3.0-or-later
// What makes an open file the same file as one opened before: the device and
// inode it lives on, its size and its modification and change times, all from
// the fstat that opening makes anyway, or a stat of its name. Two opens of one path that give different
// identities saw two different files (replaced, or written in between).
#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace jet {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;  // st_mtim, in nanoseconds since the epoch
  std::int64_t changed_ns = 0;   // st_ctim, in nanoseconds since the epoch

  static FileIdentity of(const struct stat& status) {
    auto nanoseconds = [](const struct timespec& time) {
      return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(time.tv_nsec);
    };
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim)};
  }

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace jet
