// SPDX-License-Identifier: GPL-3.0-or-later
// A file system that keeps no owners or modes (FAT through FUSE, some network
// shares) refuses fchown and fchmod; the new extract is written all the same.
// Any other failure of theirs ends the run with the earlier extract kept. These
// run with a preload that refuses the calls as such a file system does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "extract/extract_file.h"
#include "logbook_fixture.h"
#include "path_text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::PathText;
using test_support::read_file;
using test_support::TempDir;

// Whether the preload answers: a refusal asked for is given.
bool PreloadRefuses(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  ::setenv("VP_REFUSE_FCHMOD", std::to_string(ENOSYS).c_str(), 1);
  const bool refuses = fd >= 0 && ::fchmod(fd, 0644) != 0 && errno == ENOSYS;
  ::unsetenv("VP_REFUSE_FCHMOD");
  if (fd >= 0) ::close(fd);
  fs::remove(probe);
  return refuses;
}

TEST(ExtractModes, RefusedOwnerOrModeIsSkippedAndAnyOtherFailureEndsTheRun) {
  TempDir dir;
  if (!PreloadRefuses(dir.path())) GTEST_SKIP() << "needs the preload refused_file_modes";
  const fs::path target = dir / "Varlo Pemdu.txt";
  const struct {
    const char* refused;  // the variable the preload reads
    int error;
    bool written;
  } cases[] = {
      {"VP_REFUSE_FCHMOD", ENOSYS, true},  // FAT through FUSE
      {"VP_REFUSE_FCHMOD", EPERM, true},
      {"VP_REFUSE_FCHMOD", EOPNOTSUPP, true},  // ENOTSUP is the same number here
      {"VP_REFUSE_FCHOWN", EPERM, true},       // another owner, without the right to give it
      {"VP_REFUSE_FCHOWN", EINVAL, true},      // an owner outside this user namespace
      {"VP_REFUSE_FCHOWN", ENOSYS, true},
      {"VP_REFUSE_FCHMOD", EIO, false},
      {"VP_REFUSE_FCHOWN", EIO, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.refused) + " " + std::strerror(c.error));
    sweep_test::WriteBytes(target, "earlier\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ::setenv(c.refused, std::to_string(c.error).c_str(), 1);
    std::string message;
    try {
      extract::ExtractFile file(PathText(target));
      file.PrintLine(QStringLiteral("CNTY ID"));
      file.Close();
    } catch (const extract::ExtractFileError& error) {
      message = error.what();
    }
    ::unsetenv(c.refused);
    if (c.written) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(read_file(target), "CNTY ID\r\n");
    } else {
      EXPECT_EQ(message,
                "Cannot open the extract file \"" + target.string() + "\": " + std::strerror(c.error));
      EXPECT_EQ(read_file(target), "earlier\r\n");
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u) << "a temporary file was left";
  }
}

}  // namespace
