// SPDX-License-Identifier: GPL-3.0-or-later
// What the extract's path may lead to, and what the new file keeps of an earlier
// one: only a regular file (reached through links or not) is written over, its
// permission bits stay, and a folder that takes no new file gets the earlier
// extract written over once the new one is whole. Failures of the file system
// say what they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "extract/extract_file.h"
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

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Writes two lines to `path` and closes it; returns the failure's message, or
// an empty text when the file was written.
std::string WriteExtract(const fs::path& path) {
  try {
    ExtractFile file(PathText(path));
    file.PrintLine(QStringLiteral("CNTY ID"));
    file.PrintLine(QStringLiteral("1"));
    file.Close();
    return {};
  } catch (const ExtractFileError& error) {
    return error.what();
  }
}

mode_t ModeOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
  return status.st_mode;
}

TEST(ExtractTargets, OnlyARegularFileIsWrittenOverAndAnythingElseIsNamed) {
  TempDir dir;
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path socket_file = dir / "socket";
  const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_file.c_str());
  ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A device of the test's own where it may make one: a fault here must never
  // replace the system's /dev/null, which only root could.
  fs::path device = "/dev/null";
  if (::geteuid() == 0) {
    device = dir / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }

  const struct {
    const char* case_name;
    fs::path leads_to;  // empty: the path itself is the thing
    fs::path thing;
    const char* kind;
  } cases[] = {
      {"a FIFO", {}, fifo, "a FIFO"},
      {"a link to a FIFO", fifo, fifo, "a FIFO"},
      {"a link to a character device", device, device, "a character device"},
      {"a link to a socket", socket_file, socket_file, "a socket"},
      {"a folder", {}, dir / "folder", "a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.case_name);
    fs::create_directory(dir / "case");
    const fs::path target = dir / "case" / "Varlo Pemdu.txt";
    if (c.leads_to.empty()) {
      if (std::string(c.kind) == "a folder") {
        fs::create_directory(target);
      } else {
        fs::rename(c.thing, target);
      }
    } else {
      fs::create_symlink(c.leads_to, target);
    }
    const mode_t before = ModeOf(c.leads_to.empty() ? target : c.thing);
    const std::string message = WriteExtract(target);
    EXPECT_NE(message.find("\"" + target.string() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.kind), std::string::npos) << message;
    if (!c.leads_to.empty()) {
      EXPECT_NE(message.find(c.leads_to.string()), std::string::npos) << message;
    }
    EXPECT_EQ(ModeOf(c.leads_to.empty() ? target : c.thing), before) << "it was replaced";
    EXPECT_EQ(FileNames(dir / "case"), std::vector<std::string>{"Varlo Pemdu.txt"});
    if (c.leads_to.empty() && std::string(c.kind) != "a folder") fs::rename(target, c.thing);
    fs::remove_all(dir / "case");
  }
  ::close(socket_fd);
}

TEST(ExtractTargets, ALinkToARegularFileIsFollowedAndStaysALink) {
  TempDir dir;
  fs::create_directories(dir / "logs");
  fs::create_directories(dir / "elsewhere");
  WriteBytes(dir / "elsewhere" / "real.txt", "earlier\r\n");
  fs::create_symlink("../elsewhere/real.txt", dir / "logs" / "Varlo Pemdu.txt");
  EXPECT_EQ(WriteExtract(dir / "logs" / "Varlo Pemdu.txt"), "");
  EXPECT_TRUE(fs::is_symlink(dir / "logs" / "Varlo Pemdu.txt"));
  EXPECT_EQ(read_file(dir / "elsewhere" / "real.txt"), "CNTY ID\r\n1\r\n");
  EXPECT_EQ(FileNames(dir / "elsewhere"), std::vector<std::string>{"real.txt"});

  // A link that leads nowhere yet makes the file it names, as ">" would.
  fs::create_symlink("../elsewhere/new.txt", dir / "logs" / "other.txt");
  EXPECT_EQ(WriteExtract(dir / "logs" / "other.txt"), "");
  EXPECT_EQ(read_file(dir / "elsewhere" / "new.txt"), "CNTY ID\r\n1\r\n");
}

TEST(ExtractTargets, AnEarlierExtractKeepsItsPermissionBits) {
  TempDir dir;
  const fs::path target = dir / "Varlo Pemdu.txt";
  for (const mode_t mode : {0640, 0444, 0600, 0604, 0664}) {
    SCOPED_TRACE(mode);
    WriteBytes(target, "earlier\r\n");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    const std::string message = WriteExtract(target);
    if (mode == 0444 && ::geteuid() != 0) {
      // Not ours to write: refused, and left as it was.
      EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
      EXPECT_EQ(read_file(target), "earlier\r\n");
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(read_file(target), "CNTY ID\r\n1\r\n");
    }
    EXPECT_EQ(ModeOf(target) & 07777, mode);
    fs::remove(target);
  }
  // A new file takes the usual bits under the umask.
  for (const mode_t mask : {022, 077}) {
    const mode_t old_mask = ::umask(mask);
    EXPECT_EQ(WriteExtract(target), "");
    ::umask(old_mask);
    EXPECT_EQ(ModeOf(target) & 07777, 0666 & ~mask);
    fs::remove(target);
  }
}

// Runs `check` as a user who is not the folder's owner, so that a folder's
// missing write permission holds (it does not for root). Returns its result.
std::string AsAnotherUser(const fs::path& folder, const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    std::string result = "cannot become user nobody";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) result = check();
    (void)!::write(pipe_fds[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
  ::close(pipe_fds[0]);
  ::waitpid(child, nullptr, 0);
  (void)folder;
  return result;
}

// The new extract waits in memory and is written over the earlier one only when
// it is whole: a run that ends before (a damaged logbook, a closed window, a
// signal) leaves the earlier one as it was.
TEST(ExtractTargets, AFolderThatTakesNoNewFileGetsTheEarlierExtractWrittenOverWhenTheNewIsWhole) {
  TempDir dir;
  const fs::path folder = dir / "closed";
  fs::create_directory(folder);
  const fs::path target = folder / "Varlo Pemdu.txt";
  const std::string earlier = "an earlier, longer extract\r\n";
  WriteBytes(target, earlier);
  WriteBytes(folder / "locked.txt", "locked\r\n");
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(folder.c_str(), 0555);
  ::chmod(target.c_str(), 0666);
  ::chmod((folder / "locked.txt").c_str(), 0444);

  // Ends without Close, after more lines than are ever held before a write
  // elsewhere; what the file holds meanwhile is the earlier extract.
  const auto unfinished = [&] {
    ExtractFile file(PathText(target));
    if (!file.WritesInPlace()) return std::string("not written in place");
    for (int i = 0; i < 2000; ++i) file.PrintLine(QString(100, u'x'));
    return read_file(target);
  };
  EXPECT_EQ(AsAnotherUser(folder, unfinished), earlier);
  EXPECT_EQ(read_file(target), earlier);
  // Stopped at the last moment.
  struct Stopped : extract::ReplacementGate {
    bool BeginReplacing() override { return false; }
    void EndReplacing(bool) override {}
  };
  const auto stopped = [&] {
    ExtractFile file(PathText(target));
    file.PrintLine(QStringLiteral("CNTY ID"));
    Stopped gate;
    return file.Close(&gate) ? std::string("replaced") : read_file(target);
  };
  EXPECT_EQ(AsAnotherUser(folder, stopped), earlier);

  // Shorter than the earlier one: cut to its own length.
  EXPECT_EQ(AsAnotherUser(folder, [&] { return WriteExtract(target); }), "");
  EXPECT_EQ(read_file(target), "CNTY ID\r\n1\r\n");
  EXPECT_EQ(ModeOf(target) & 07777, 0666u);
  // Longer: whole.
  EXPECT_EQ(AsAnotherUser(folder,
                          [&] {
                            ExtractFile file(PathText(target));
                            for (int i = 0; i < 2000; ++i) file.PrintLine(QString(100, u'x'));
                            file.Close();
                            return std::string();
                          }),
            "");
  EXPECT_EQ(read_file(target), [] {
    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += std::string(100, 'x') + "\r\n";
    return lines;
  }());

  // Neither the folder nor the file can be written: refused, and nothing changes.
  const std::string message = AsAnotherUser(folder, [&] { return WriteExtract(folder / "locked.txt"); });
  EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
  EXPECT_NE(message.find((folder / "locked.txt").string()), std::string::npos) << message;
  EXPECT_EQ(read_file(folder / "locked.txt"), "locked\r\n");
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"Varlo Pemdu.txt", "locked.txt"}));
  ::chmod(folder.c_str(), 0755);
}

TEST(ExtractTargets, AFullDiskAndAReadOnlyFileSystemSayWhatTheyAre) {
  TempDir dir;
  test_support::SmallFileSystem small(dir / "stick");
  if (!small.Mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  const fs::path target = dir / "stick" / "Varlo Pemdu.txt";
  WriteBytes(target, "earlier\r\n");
  try {
    ExtractFile file(PathText(target));
    for (int i = 0; i < 2000; ++i) file.PrintLine(QString(100, u'x'));
    file.Close();
    ADD_FAILURE() << "200 kB fitted into 64 kB";
  } catch (const ExtractFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write to the extract file \"" + target.string() + "\": No space left on device");
  }
  EXPECT_EQ(read_file(target), "earlier\r\n");
  EXPECT_EQ(FileNames(dir / "stick"), std::vector<std::string>{"Varlo Pemdu.txt"});

  ASSERT_TRUE(small.MakeReadOnly());
  EXPECT_EQ(WriteExtract(target), "Cannot open the extract file \"" + target.string() + "\": its folder \"" +
                                      (dir / "stick").string() + "\" is on a read-only file system");
  EXPECT_EQ(read_file(target), "earlier\r\n");
}

// The temporary file is unnamed where the file system has such files, and named
// beside the target where it has not (this suite runs a second time with them
// refused); either way it is gone after a failure and named nothing at the end.
TEST(ExtractTargets, TheTemporaryFileIsNamedOnlyWhereItMustBe) {
  TempDir dir;
  const fs::path target = dir / "Varlo Pemdu.txt";
  const int probe = ::open(dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
  const bool unnamed_files = probe >= 0;
  if (probe >= 0) ::close(probe);
  {
    ExtractFile file(PathText(target));
    file.PrintLine(QStringLiteral("half"));
    const std::vector<std::string> names = FileNames(dir.path());
    if (unnamed_files) {
      EXPECT_TRUE(names.empty());
    } else {
      ASSERT_EQ(names.size(), 1u);
      EXPECT_TRUE(names[0].starts_with("Varlo Pemdu.txt.")) << names[0];
    }
  }
  EXPECT_TRUE(FileNames(dir.path()).empty());
  EXPECT_EQ(WriteExtract(target), "");
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"Varlo Pemdu.txt"});
}

}  // namespace
