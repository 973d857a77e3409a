// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP end a run in the middle of its sweep as closing the
// window does: no extract, the earlier one kept, no temporary file left, and the
// exit status 128 + the signal's number. The run is a process of its own, caught
// while its extract is open; signals sent while it is held stopped arrive
// together when it goes on, which is how a second signal comes while the first
// is being handled; at the very end of a run, a preload sends them. Every case
// runs on a file system with unnamed temporary files and, through a preload, on
// one without.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "test_support.h"
#include "ui_test_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Whether the process has a file open in `folder` other than the logbook: the
// extract's temporary file ("#inode (deleted)" when it has no name).
bool HasExtractOpen(pid_t pid, const fs::path& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (error) continue;
    const std::string text = target.string();
    if (text.starts_with(folder.string() + "/") && text.find("Rovudi Zoridi") == std::string::npos)
      return true;
  }
  return false;
}

struct Ended {
  bool exited = false;
  int status = -1;
};

// Starts the answered run on `logbook` with the environment and `more` added.
pid_t StartRun(const fs::path& logbook, std::vector<std::string> preloads, bool without_unnamed_files,
               const std::vector<std::string>& more = {}) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  environment.emplace_back("QT_QPA_PLATFORM=offscreen");
  if (without_unnamed_files) preloads.emplace_back(VP_NO_UNNAMED_TEMP_FILES);
  if (!preloads.empty()) {
    std::string preload = "LD_PRELOAD=";
    for (const std::string& library : preloads) preload += (preload.back() == '=' ? "" : ":") + library;
    environment.push_back(preload);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime wants to come first of all libraries, unless told.
    environment.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
#endif
  }
  environment.insert(environment.end(), more.begin(), more.end());
  std::vector<char*> env_pointers;
  for (std::string& variable : environment) env_pointers.push_back(variable.data());
  env_pointers.push_back(nullptr);
  std::string program = VP_ANSWERED_RUN, logbook_text = logbook.string(), password = "fixture8";
  char* argv[] = {program.data(), logbook_text.data(), password.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env_pointers.data()) != 0) return -1;
  return pid;
}

Ended WaitForEnd(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
  }
  return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

Ended RunAndSignal(const fs::path& logbook, const std::vector<int>& stop_signals,
                   bool without_unnamed_files) {
  const pid_t pid = StartRun(logbook, {}, without_unnamed_files);
  if (pid < 0) return {};

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!HasExtractOpen(pid, logbook.parent_path()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  int status = 0;
  ::kill(pid, SIGSTOP);
  if (::waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) {
    ADD_FAILURE() << "the run ended before it was caught in its sweep";
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }
  for (int number : stop_signals) ::kill(pid, number);
  ::kill(pid, SIGCONT);
  return WaitForEnd(pid);
}

// A logbook of `counties` credited contacts, one a county.
fs::path BusyLogbook(const fs::path& folder, std::int64_t counties = 3077) {
  std::vector<std::vector<std::int64_t>> awards;
  for (std::int64_t county = 1; county <= counties; ++county) {
    awards.push_back({county, county, county, county, county, county});
  }
  std::vector<ui_test::Contact> contacts;
  for (std::int64_t qso = 1; qso <= counties; ++qso) contacts.push_back({qso, "W1AW", {44269}});
  return ui_test::WriteLogbook(folder, "QZ7AB", "fixture8", awards, contacts);
}

TEST(StopBySignal, EndsTheSweepWithoutExtractOrTemporaryFile) {
  test_support::TempDir dir;
  const fs::path logbook = BusyLogbook(dir.path());
  const fs::path extract = dir / "Varlo Pemdu.txt";

  const struct {
    const char* case_name;
    std::vector<int> stop_signals;
    int status;
  } cases[] = {
      {"SIGTERM", {SIGTERM}, 128 + SIGTERM},
      {"SIGINT", {SIGINT}, 128 + SIGINT},
      {"SIGHUP", {SIGHUP}, 128 + SIGHUP},
      // SIGINT is handled first; SIGTERM comes while the run stops and ends it at once.
      {"SIGINT, then SIGTERM while stopping", {SIGINT, SIGTERM}, 128 + SIGTERM},
  };
  for (bool without_unnamed_files : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.case_name) +
                   (without_unnamed_files ? ", without unnamed temporary files" : ""));
      std::ofstream(extract, std::ios::binary) << "earlier\r\n";
      const Ended ended = RunAndSignal(logbook, c.stop_signals, without_unnamed_files);
      EXPECT_TRUE(ended.exited) << "killed by the signal instead of handling it";
      EXPECT_EQ(ended.status, c.status);
      EXPECT_EQ(test_support::read_file(extract), "earlier\r\n");
      EXPECT_EQ(ui_test::FileNames(dir.path()),
                (std::vector<std::string>{logbook.filename().string(), "Varlo Pemdu.txt"}));
    }
  }
}

// After the last county's events, the run hears of a signal right before the
// new extract would replace the earlier one: a signal while the extract is
// synced still stops the run. Once the replacement has begun it is too late, and
// the run ends as if none had come, however many come: the status says whether
// the extract was replaced.
TEST(StopBySignal, AtTheEndStopsTheRunUntilTheExtractTakesItsPlace) {
  test_support::TempDir dir;
  const fs::path logbook = BusyLogbook(dir.path(), 20);
  const fs::path extract = dir / "Varlo Pemdu.txt";
  const struct {
    const char* at;
    const char* stop_signals;
    int status;
    bool replaced;
  } cases[] = {
      {"fsync", "15", 128 + SIGTERM, false},
      // The second ends the run at once, removing the temporary file.
      {"fsync", "2,15", 128 + SIGTERM, false},
      {"rename", "15", 0, true},
      {"rename", "2,15", 0, true},
  };
  for (bool without_unnamed_files : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("signals ") + c.stop_signals + " at " + c.at +
                   (without_unnamed_files ? ", without unnamed temporary files" : ""));
      std::ofstream(extract, std::ios::binary) << "earlier\r\n";
      const pid_t pid =
          StartRun(logbook, {VP_SIGNALS_AT_EXTRACT_END}, without_unnamed_files,
                   {"VP_SIGNAL_FOLDER=" + dir.path().string(), std::string("VP_SIGNAL_AT=") + c.at,
                    std::string("VP_SIGNALS=") + c.stop_signals});
      ASSERT_GT(pid, 0);
      const Ended ended = WaitForEnd(pid);
      EXPECT_TRUE(ended.exited) << "killed by the signal instead of handling it";
      EXPECT_EQ(ended.status, c.status);
      const std::string written = test_support::read_file(extract);
      if (c.replaced) {
        EXPECT_TRUE(written.starts_with("CNTY ID,")) << written.substr(0, 40);
      } else {
        EXPECT_TRUE(written == "earlier\r\n") << written.substr(0, 40);
      }
      EXPECT_EQ(ui_test::FileNames(dir.path()),
                (std::vector<std::string>{logbook.filename().string(), "Varlo Pemdu.txt"}));
    }
  }
}

// A signal that comes while a dialog is open closes the dialog as a cancel
// would, and the run ends without the message a cancel would bring.
TEST(StopBySignal, WhileADialogIsOpenEndsTheRunWithoutAMessage) {
  test_support::TempDir dir;
  const fs::path logbook = ui_test::WriteLogbook(dir.path(), "QZ7AB", "fixture8", {}, {});
  for (const char* open : {"the file dialog", "the password prompt"}) {
    SCOPED_TRACE(open);
    ui_test::Harness h;
    const auto signal_in_a_dialog = [&h] {
      QDialog dialog;
      QTimer::singleShot(0, [&h] { h.window->StopForSignal(SIGHUP); });
      EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    };
    if (std::string(open) == "the file dialog") {
      h.dialog->on_show = signal_in_a_dialog;
    } else {
      h.dialog->answers = {QString::fromStdString(logbook.string())};
      h.prompt->on_ask = signal_in_a_dialog;
      h.prompt->cancel = true;  // what the rejected prompt answers
    }
    EXPECT_EQ(h.window->DeliverLoad(), 128 + SIGHUP);
    EXPECT_TRUE(h.messages->shown.isEmpty()) << h.messages->shown.join(u'|').toStdString();
    EXPECT_FALSE(fs::exists(dir / "Varlo Pemdu.txt"));
  }
}

}  // namespace
