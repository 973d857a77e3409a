// The extract file; see extract_file.h. QSaveFile gives the temporary name in the
// same folder, the rename at commit and the removal when it is never committed.
#include "extract/extract_file.h"

#include "extract/windows_1252.h"

namespace extract {

ExtractFile::ExtractFile(const QString& path) : path_(path), file_(path) {
  if (!file_.open(QIODevice::WriteOnly)) Fail("open");
}

void ExtractFile::PrintLine(const QString& line) {
  if (closed_) throw ExtractFileError("The extract file \"" + path_.toStdString() + "\" is already closed");
  QByteArray bytes = ToWindows1252(line);
  bytes += "\r\n";
  if (file_.write(bytes) != bytes.size()) Fail("write to");
}

void ExtractFile::Close() {
  if (closed_) return;
  if (!file_.commit()) Fail("write");
  closed_ = true;
}

void ExtractFile::Fail(const char* what) {
  throw ExtractFileError(QStringLiteral("Cannot %1 the extract file \"%2\": %3")
                             .arg(QLatin1StringView(what), path_, file_.errorString())
                             .toStdString());
}

}  // namespace extract
