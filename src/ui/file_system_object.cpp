// SPDX-License-Identifier: GPL-3.0-or-later
// File attributes on Linux: the owner's read and write bits, and the DOS
// attribute byte of vfat through its ioctl where the file system has one.
#include "ui/file_system_object.h"

#include <fcntl.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>

namespace ui {
namespace {

// `message` names the file as %1 and the system's reason as %2.
[[noreturn]] void FailWithReason(const QString& message, const QString& path, int error) {
  Fail<FileSystemError>(message.arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// Clears the DOS attributes where the file system keeps them; elsewhere the
// ioctl is unknown and there is nothing to clear.
void ClearDosAttributes(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  __u32 attributes = 0;
  if (::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0 && attributes != 0) {
    __u32 normal = 0;
    // Refused when the platform does not allow it (not the owner): the owner's
    // rights have been set already, which is what matters here.
    (void)::ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &normal);
  }
  ::close(fd);
}

}  // namespace

File FileSystemObject::GetFile(const QString& path) const {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0)
    FailWithReason(QCoreApplication::translate("FileSystemObject", "File not found: \"%1\": %2"), path,
                   errno);
  if (S_ISDIR(status.st_mode)) {
    Fail<FileSystemError>(
        QCoreApplication::translate("FileSystemObject", "File not found: \"%1\" is a folder").arg(path));
  }
  return File(path);
}

void File::SetAttributes(qint16 attributes) {
  if (attributes != 0) {
    Fail<FileSystemError>(
        QCoreApplication::translate("FileSystemObject",
                                    "Cannot set the attributes %1 of \"%2\": only normal (0) is supported")
            .arg(attributes)
            .arg(path_));
  }
  const QByteArray name = QFile::encodeName(path_);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0)
    FailWithReason(
        QCoreApplication::translate("FileSystemObject", "Cannot reset the attributes of \"%1\": %2"), path_,
        errno);
  const mode_t wanted = status.st_mode | S_IRUSR | S_IWUSR;
  if (wanted != status.st_mode && ::chmod(name.constData(), wanted & 07777) != 0) {
    if (errno == EROFS) {
      Fail<FileSystemError>(QCoreApplication::translate("FileSystemObject",
                                                        "Cannot reset the attributes of \"%1\": it is on a "
                                                        "read-only file system; copy the logbook to a folder "
                                                        "you can write to")
                                .arg(path_));
    }
    FailWithReason(
        QCoreApplication::translate("FileSystemObject", "Cannot reset the attributes of \"%1\": %2"), path_,
        errno);
  }
  ClearDosAttributes(path_);
}

}  // namespace ui
