// SPDX-License-Identifier: GPL-3.0-or-later
// The extract file: bytes on disk, and an earlier extract replaced only at close.
#include "extract/extract_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "logbook_fixture.h"
#include "path_text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using extract::ExtractFile;
using extract::ExtractFileError;
using sweep_test::WriteBytes;
using test_support::PathText;
using test_support::read_file;
using test_support::TempDir;

// Counts folders as well as files, but does not look inside them.
int FileCount(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(ExtractFile, LinesInWindows1252WithCrLfReplaceAnEarlierFileAtClose) {
  TempDir dir;
  const fs::path target = dir / "Varlo Pemdu.txt";
  // Longer than the new extract, so bytes left over from it would show if the file were merely
  // written over from the start.
  WriteBytes(target, "an earlier, longer extract\r\n");
  {
    ExtractFile file(PathText(target));
    file.PrintLine(QStringLiteral("A,\u20ac"));
    file.PrintLine(QString());
    file.PrintLine(QStringLiteral("\u00e9\u4e2d"));
    // Three lines have been printed by now, yet the target must still hold the earlier text until
    // Close.
    EXPECT_EQ(read_file(target), "an earlier, longer extract\r\n");
    file.Close();
  }
  EXPECT_EQ(read_file(target), "A,\x80\r\n\r\n\xe9?\r\n");
  EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(ExtractFile, NotClosedLeavesTheEarlierFileAndNoTemporaryFile) {
  TempDir dir;
  const fs::path target = dir / "Varlo Pemdu.txt";
  WriteBytes(target, "earlier\r\n");
  {
    ExtractFile file(PathText(target));
    file.PrintLine(QStringLiteral("half"));
  }
  EXPECT_EQ(read_file(target), "earlier\r\n");
  EXPECT_EQ(FileCount(dir.path()), 1);

  {
    // The same without an earlier file: leaving the scope without Close must not create the target
    // at all.
    ExtractFile file(PathText(dir / "new.txt"));
    file.PrintLine(QStringLiteral("half"));
  }
  EXPECT_FALSE(fs::exists(dir / "new.txt"));
  EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(ExtractFile, FailuresNameThePathAndTheReason) {
  TempDir dir;
  const fs::path missing = dir / "no such folder" / "Varlo Pemdu.txt";
  try {
    ExtractFile file(PathText(missing));
    // Reached only if the constructor did not throw. FAIL records the failure and returns, so the
    // handler below is not involved.
    FAIL() << "opened a file in a missing folder";
  } catch (const ExtractFileError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Cannot open"), std::string::npos) << error.what();
  }

  // The target is a folder: refused at open, the folder untouched.
  const fs::path folder_target = dir / "Varlo Pemdu.txt";
  // The inner folder makes the target non-empty, so its survival shows that the contents were left
  // alone too.
  fs::create_directories(folder_target / "keep");
  EXPECT_THROW(ExtractFile{PathText(folder_target)}, ExtractFileError);
  EXPECT_TRUE(fs::is_directory(folder_target / "keep"));
  EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(ExtractFile, WriteFailureIsAnErrorAndKeepsTheEarlierFile) {
  TempDir dir;
  const fs::path target = dir / "Varlo Pemdu.txt";
  WriteBytes(target, "earlier\r\n");
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that the class can report.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again afterwards.
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    ExtractFile file(PathText(target));
    // Each line takes 102 bytes with its CR and LF, so 2000 lines make 204000 bytes against a
    // limit of 65536. The failure may surface in PrintLine or in Close, and the handler takes
    // either.
    for (int i = 0; i < 2000; ++i) file.PrintLine(QString(100, u'x'));
    file.Close();
  } catch (const ExtractFileError& error) {
    message = error.what();
  }
  // The limit and the handler belong to the whole process, so both are put back before any check
  // and before other tests write files.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  // If nothing was thrown, message is still empty and this check fails.
  EXPECT_NE(message.find("Cannot write"), std::string::npos) << message;
  EXPECT_NE(message.find(target.string()), std::string::npos) << message;
  EXPECT_EQ(read_file(target), "earlier\r\n");
  EXPECT_EQ(FileCount(dir.path()), 1);
}

}  // namespace
