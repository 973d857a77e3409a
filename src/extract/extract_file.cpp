// SPDX-License-Identifier: GPL-3.0-or-later
// The extract file; see extract_file.h. Written with the system's calls, so that
// every failure carries its errno: a full disk says so, and a read-only file
// system is named as such.
#include "extract/extract_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <string_view>

#include "extract/temporary_file_on_exit.h"
#include "extract/windows_1252.h"

namespace extract {
namespace {

constexpr qsizetype kFlushSize = 64 * 1024;
constexpr int kMostLinks = 40;  // as the system's own limit on links in a path

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return file.substr(0, slash);
}

QString KindOf(mode_t mode) {
  const char* kind = QT_TRANSLATE_NOOP("ExtractFile", "not a regular file");
  if (S_ISDIR(mode)) kind = QT_TRANSLATE_NOOP("ExtractFile", "a folder");
  if (S_ISFIFO(mode)) kind = QT_TRANSLATE_NOOP("ExtractFile", "a FIFO (named pipe)");
  if (S_ISCHR(mode)) kind = QT_TRANSLATE_NOOP("ExtractFile", "a character device");
  if (S_ISBLK(mode)) kind = QT_TRANSLATE_NOOP("ExtractFile", "a block device");
  if (S_ISSOCK(mode)) kind = QT_TRANSLATE_NOOP("ExtractFile", "a socket");
  return QCoreApplication::translate("ExtractFile", kind);
}

// A name beside `file` that no file has yet; the caller creates it exclusively.
std::string TemporaryNameFor(const std::string& file) {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = file + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

bool WriteAll(int fd, const char* bytes, std::size_t length, int& error) {
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

ExtractFile::ExtractFile(const QString& path) : path_(path) {
  // Where the path leads: links are followed as opening the path would.
  target_ = QFile::encodeName(path).toStdString();
  struct stat status {};
  bool exists = false;
  for (int links = 0;; ++links) {
    if (::lstat(target_.c_str(), &status) != 0) {
      if (errno != ENOENT) FailTo("open", errno);
      break;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      break;
    }
    if (links == kMostLinks) FailTo("open", ELOOP);
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target_.c_str(), link.data(), link.size());
    if (length < 0) FailTo("open", errno);
    link.resize(static_cast<std::size_t>(length));
    target_ = link.starts_with('/') ? link : FolderOf(target_) + "/" + link;
  }
  if (exists && !S_ISREG(status.st_mode)) {
    const QString target = QFile::decodeName(QByteArray::fromStdString(target_));
    if (target == path) {
      Fail<ExtractFileError>(
          QCoreApplication::translate(
              "ExtractFile", "The extract file \"%1\" is %2; the extract is written only over a regular file")
              .arg(path, KindOf(status.st_mode)));
    }
    Fail<ExtractFileError>(
        QCoreApplication::translate("ExtractFile",
                                    "The extract file \"%1\" leads to \"%2\", which is %3; the "
                                    "extract is written only over a regular file")
            .arg(path, target, KindOf(status.st_mode)));
  }
  OpenTemporary(exists);
  if (exists && how_ != How::InPlace) KeepOwnerAndModeOf(status);
}

// The owner first: a change of owner clears the set-ID bits, which the
// permissions then restore. Another owner is refused unless the system allows
// it, and a file system that keeps no owners or modes (FAT, some network
// shares) refuses both: the file then stays ours, with what that file system
// gives every file. An owner that this user namespace cannot name (EINVAL) is
// refused as well. Any other failure ends the run.
void ExtractFile::KeepOwnerAndModeOf(const struct stat& earlier) {
  const auto refused = [](int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
  };
  int error = 0;
  if (::fchown(fd_, earlier.st_uid, earlier.st_gid) != 0 && !refused(errno) && errno != EINVAL) error = errno;
  if (error == 0 && ::fchmod(fd_, earlier.st_mode & 07777) != 0 && !refused(errno)) error = errno;
  if (error != 0) {
    Discard();
    FailTo("open", error);
  }
}

void ExtractFile::OpenTemporary(bool target_exists) {
  const std::string folder = FolderOf(target_);
  // An existing extract's permission bits are set once the file is open; until
  // then nobody else may read it. A new file takes the usual bits and umask.
  const mode_t create_mode = target_exists ? 0600 : 0666;
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, create_mode);
  if (fd_ >= 0) {
    how_ = How::Unnamed;
    return;
  }
  // No unnamed files here (vfat, network shares) or no right to make one: a
  // named file beside the target, which says the same if the folder is closed.
  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryNameFor(target_);
    RememberTemporaryFile(name);
    fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, create_mode);
    if (fd_ >= 0) {
      how_ = How::Named;
      named_ = name;
      return;
    }
    error = errno;
    ForgetTemporaryFile();
    if (error != EEXIST) break;
  }
  if ((error == EACCES || error == EPERM) && target_exists && ::access(target_.c_str(), W_OK) == 0) {
    // The folder takes no new file, but the earlier extract can be written: it
    // is opened now, so that a refusal shows before the sweep, and left as it
    // is until the new extract is whole. A FIFO put there meanwhile is not
    // waited for, and refused.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) FailTo("open", errno);
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      ::close(fd_);
      fd_ = -1;
      FailTo("open", EINVAL);
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    how_ = How::InPlace;
    return;
  }
  FailTo("open", error);
}

ExtractFile::~ExtractFile() {
  if (!closed_) Discard();
}

void ExtractFile::Discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!named_.empty()) {
    ::unlink(named_.c_str());
    named_.clear();
    ForgetTemporaryFile();
  }
}

void ExtractFile::PrintLine(const QString& line) { PrintJoined({line}); }

void ExtractFile::PrintJoined(std::initializer_list<QStringView> fields) {
  if (closed_)
    Fail<ExtractFileError>(
        QCoreApplication::translate("ExtractFile", "The extract file \"%1\" is already closed").arg(path_));
  AppendWindows1252Joined(pending_, fields, ',');
  pending_ += "\r\n";
  if (how_ != How::InPlace && pending_.size() >= kFlushSize) Flush();
}

void ExtractFile::Flush() {
  int error = 0;
  if (!WriteAll(fd_, pending_.constData(), static_cast<std::size_t>(pending_.size()), error)) {
    FailTo("write to", error);
  }
  pending_.clear();
}

// An unnamed file gets a name beside the target through its /proc link, the
// one way to give it a name without special rights.
void ExtractFile::NameUnnamedFile() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryNameFor(target_);
    RememberTemporaryFile(name);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      named_ = name;
      return;
    }
    error = errno;
    ForgetTemporaryFile();
    if (error != EEXIST) break;
  }
  FailTo("write", error);
}

// The whole extract over the earlier one, which is cut to its length. The
// blocks are reserved first where the file system can, so that a full disk is
// found before the earlier extract is touched.
void ExtractFile::WriteOverInPlace() {
  const auto size = static_cast<off_t>(pending_.size());
  if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
    FailTo("write to", errno);
  }
  int error = 0;
  if (!WriteAll(fd_, pending_.constData(), static_cast<std::size_t>(pending_.size()), error)) {
    FailTo("write to", error);
  }
  pending_.clear();
  if (::ftruncate(fd_, size) != 0) FailTo("write to", errno);
  if (::fsync(fd_) != 0 && errno != EINVAL) FailTo("write", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) FailTo("write", errno);
}

namespace {

// Between a true BeginReplacing and its EndReplacing: the end is told however
// the replacement ends.
class Replacing {
 public:
  explicit Replacing(ReplacementGate* gate) : gate_(gate) {}
  ~Replacing() {
    if (gate_ != nullptr) gate_->EndReplacing(replaced_);
  }
  Replacing(const Replacing&) = delete;
  Replacing& operator=(const Replacing&) = delete;
  void Done() { replaced_ = true; }

 private:
  ReplacementGate* gate_;
  bool replaced_ = false;
};

}  // namespace

bool ExtractFile::Close(ReplacementGate* gate) {
  if (closed_) return replaced_;
  if (how_ != How::InPlace) {
    Flush();
    if (::fsync(fd_) != 0 && errno != EINVAL) FailTo("write", errno);
    if (how_ == How::Unnamed) NameUnnamedFile();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) FailTo("write", errno);
  }
  if (gate != nullptr && !gate->BeginReplacing()) {
    Discard();
    closed_ = true;
    return false;
  }
  Replacing replacing(gate);
  if (how_ == How::InPlace) {
    WriteOverInPlace();
  } else {
    if (::rename(named_.c_str(), target_.c_str()) != 0) FailTo("write", errno);
    named_.clear();
    ForgetTemporaryFile();
  }
  closed_ = true;
  replaced_ = true;
  replacing.Done();
  return true;
}

void ExtractFile::FailTo(const char* what, int error) const {
  QString reason = QString::fromLocal8Bit(std::strerror(error));
  if (error == EROFS) {
    reason = QCoreApplication::translate("ExtractFile", "its folder \"%1\" is on a read-only file system")
                 .arg(QFile::decodeName(QByteArray::fromStdString(FolderOf(target_))));
  }
  // A whole sentence for each of the three steps, so that a translation can
  // word each as its language does.
  const std::string_view step = what;  // "open", "write to" or "write"
  const char* sentence =
      step == "open"       ? QT_TRANSLATE_NOOP("ExtractFile", "Cannot open the extract file \"%1\": %2")
      : step == "write to" ? QT_TRANSLATE_NOOP("ExtractFile", "Cannot write to the extract file \"%1\": %2")
                           : QT_TRANSLATE_NOOP("ExtractFile", "Cannot write the extract file \"%1\": %2");
  Fail<ExtractFileError>(QCoreApplication::translate("ExtractFile", sentence).arg(path_, reason));
}

}  // namespace extract
