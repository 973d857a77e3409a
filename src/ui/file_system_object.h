// SPDX-License-Identifier: GPL-3.0-or-later
// The file-system object of the database choice: GetFile, and setting a file's
// Attributes to 0 (normal). On Linux "normal" means the owner may read and write
// the file; on a file system that keeps DOS attributes (vfat) read-only, hidden,
// system and archive are cleared too.
#pragma once

#include <QString>
#include <QtGlobal>

#include "ui/errors.h"

namespace ui {

class File {
 public:
  // Only 0 (normal) is supported. Throws FileSystemError naming the file.
  void SetAttributes(qint16 attributes);

 private:
  friend class FileSystemObject;
  explicit File(QString path) : path_(std::move(path)) {}
  QString path_;
};

class FileSystemObject {
 public:
  // The file object of an existing file. Throws FileSystemError when there is
  // no such file.
  File GetFile(const QString& path) const;
};

}  // namespace ui
