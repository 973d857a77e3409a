// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a program under test, this makes every folder look
// like one on a file system without unnamed temporary files (vfat, network
// shares): an open with O_TMPFILE fails as the kernel fails it there, and every
// other open goes to the C library unchanged.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool refused(int flags) {
  if ((flags & O_TMPFILE) != O_TMPFILE) return false;
  errno = EOPNOTSUPP;
  return true;
}

bool has_mode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = has_mode(flags) ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return refused(flags) ? -1 : next<OpenFunction>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = has_mode(flags) ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return refused(flags) ? -1 : next<OpenFunction>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = has_mode(flags) ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return refused(flags) ? -1 : next<OpenAtFunction>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int mode = has_mode(flags) ? va_arg(arguments, int) : 0;
  va_end(arguments);
  return refused(flags) ? -1 : next<OpenAtFunction>("openat64")(folder, path, flags, mode);
}

}  // extern "C"
