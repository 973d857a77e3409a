// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a program under test, this makes fchown and fchmod
// fail as a file system that keeps no owners or modes fails them (FAT through
// FUSE says ENOSYS, others EPERM or EOPNOTSUPP): VP_REFUSE_FCHOWN and
// VP_REFUSE_FCHMOD, read at every call, give the errno to fail with. Unset, the
// call goes to the C library unchanged.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool refused(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return false;
  errno = std::atoi(value);
  return true;
}

}  // namespace

extern "C" {

int fchown(int fd, uid_t owner, gid_t group) {
  using Function = int (*)(int, uid_t, gid_t);
  return refused("VP_REFUSE_FCHOWN") ? -1 : next<Function>("fchown")(fd, owner, group);
}

int fchmod(int fd, mode_t mode) {
  using Function = int (*)(int, mode_t);
  return refused("VP_REFUSE_FCHMOD") ? -1 : next<Function>("fchmod")(fd, mode);
}

}  // extern "C"
