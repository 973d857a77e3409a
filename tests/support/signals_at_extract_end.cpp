// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into the program under test, this sends the program
// signals of its own at the very end of a run, where a test cannot time them from
// outside: while the new extract is synced (fsync) or while it takes its name
// (rename). VP_SIGNAL_FOLDER names the extract's folder, VP_SIGNAL_AT the call
// ("fsync" or "rename") and VP_SIGNALS the signals' numbers ("2,15"), each raised
// once, in order, before the call goes to the C library.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool InFolder(const std::string& path) {
  const char* folder = std::getenv("VP_SIGNAL_FOLDER");
  return folder != nullptr && path.starts_with(std::string(folder) + "/");
}

void RaiseAt(const char* call) {
  static bool raised = false;
  const char* at = std::getenv("VP_SIGNAL_AT");
  const char* numbers = std::getenv("VP_SIGNALS");
  if (raised || at == nullptr || numbers == nullptr || std::strcmp(at, call) != 0) return;
  raised = true;
  for (const char* number = numbers; *number != '\0';) {
    char* end = nullptr;
    ::raise(static_cast<int>(std::strtol(number, &end, 10)));
    number = *end == ',' ? end + 1 : end;
  }
}

}  // namespace

extern "C" {

int fsync(int fd) {
  char link[4096];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
  if (length > 0 && InFolder(std::string(link, static_cast<std::size_t>(length)))) RaiseAt("fsync");
  return next<int (*)(int)>("fsync")(fd);
}

int rename(const char* from, const char* to) {
  if (InFolder(to)) RaiseAt("rename");
  return next<int (*)(const char*, const char*)>("rename")(from, to);
}

}  // extern "C"
