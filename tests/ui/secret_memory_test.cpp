// SPDX-License-Identifier: GPL-3.0-or-later
// The database password stays in the process: the program turns core files off
// at its start, and the run makes the process non-dumpable before it reads or
// asks for a password, never before the logbook is chosen (desktop portals
// refuse a non-dumpable caller).
#include "ui/secret_memory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "test_support.h"
#include "ui_test_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(SecretMemory, TheRunMakesTheProcessUndumpableBeforeAnyPassword) {
  test_support::TempDir dir;
  const fs::path logbook = ui_test::WriteLogbook(dir.path(), "QZ7AB", "fixture8", {}, {});
  {
    ui_test::Harness h;
    h.dialog->answers = {QString::fromStdString(logbook.string())};
    h.prompt->answer = QStringLiteral("fixture8");
    bool undumpable_when_asked = false;
    h.prompt->on_ask = [&] { undumpable_when_asked = *h.made_undumpable; };
    EXPECT_EQ(h.window->DeliverLoad(), 0);
    EXPECT_EQ(h.prompt->asked, 1);
    EXPECT_TRUE(undumpable_when_asked);
  }
  {
    SCOPED_TRACE("no logbook chosen");
    ui_test::Harness h;
    h.dialog->answers = {QString()};
    EXPECT_EQ(h.window->DeliverLoad(), 0);
    EXPECT_FALSE(*h.made_undumpable);
  }
}

TEST(SecretMemory, MakeProcessUndumpableClearsTheFlag) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool before = ::prctl(PR_GET_DUMPABLE) == 1;
    ui::MakeProcessUndumpable();
    ::_exit(before && ::prctl(PR_GET_DUMPABLE) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "still dumpable";
}

// The soft and hard core file size limits of the process ("0", "unlimited").
std::pair<std::string, std::string> CoreLimitsOf(pid_t pid) {
  std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
  const std::string name = "Max core file size";
  for (std::string line; std::getline(limits, line);) {
    if (!line.starts_with(name)) continue;
    std::istringstream fields(line.substr(name.size()));
    std::string soft, hard;
    fields >> soft >> hard;
    return {soft, hard};
  }
  return {};
}

// The real program, started with core files allowed, allows none from its start.
TEST(SecretMemory, TheProgramTurnsCoreFilesOff) {
  rlimit allowed{};
  ASSERT_EQ(::getrlimit(RLIMIT_CORE, &allowed), 0);
  const rlimit old_limit = allowed;
  if (::geteuid() == 0) allowed.rlim_max = RLIM_INFINITY;
  allowed.rlim_cur = allowed.rlim_max;
  if (allowed.rlim_cur == 0) GTEST_SKIP() << "core files cannot be allowed here";
  ASSERT_EQ(::setrlimit(RLIMIT_CORE, &allowed), 0);

  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> env_pointers;
  for (std::string& variable : environment) env_pointers.push_back(variable.data());
  env_pointers.push_back(nullptr);
  std::string program = VP_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env_pointers.data());
  ::setrlimit(RLIMIT_CORE, &old_limit);
  ASSERT_EQ(spawned, 0);

  // Polled until the hard limit is 0 too: a sanitizer's runtime lowers the soft
  // limit alone before main().
  std::pair<std::string, std::string> limits;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    limits = CoreLimitsOf(pid);
    if (limits.second == "0") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_EQ(limits, std::make_pair(std::string("0"), std::string("0")));
}

}  // namespace
