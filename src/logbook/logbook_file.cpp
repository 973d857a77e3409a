// Finding the database file that a path names, exactly or without regard to case.
#include "logbook/logbook_file.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "jet/file_cache.h"
#include "logbook/errors.h"

namespace logbook {
namespace {

QString Shown(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

bool Exists(const std::string& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0;
}

}  // namespace

std::string FindDatabaseFile(const QString& path, jet::FileCache* cache) {
  std::string exact = QFile::encodeName(path).toStdString();
  if (Exists(exact)) return exact;
  if (cache != nullptr) {
    if (std::optional<std::string> found = cache->found_as(exact)) {
      if (Exists(*found)) return *std::move(found);
      cache->forget_found();  // renamed or removed: look for it anew
    }
  }

  const std::filesystem::path wanted(exact);
  const std::filesystem::path folder = wanted.parent_path();
  const QString name = Shown(wanted.filename());
  std::vector<std::filesystem::path> matches;
  if (!name.isEmpty()) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
      std::error_code entry_error;
      if (!entries->is_regular_file(entry_error)) continue;
      if (Shown(entries->path().filename()).compare(name, Qt::CaseInsensitive) == 0) {
        matches.push_back(folder / entries->path().filename());
      }
    }
  }
  if (matches.size() == 1) {
    std::string found = matches.front().native();
    if (cache != nullptr) cache->remember_found(std::move(exact), found);
    return found;
  }
  if (matches.empty())
    Fail(QCoreApplication::translate("LogbookFile", "The database file \"%1\" was not found").arg(path));

  std::sort(matches.begin(), matches.end());
  QStringList names;
  for (const auto& match : matches) names << QStringLiteral("\"%1\"").arg(Shown(match));
  Fail(
      QCoreApplication::translate("LogbookFile",
                                  "The database file \"%1\" was not found under its exact name, and %2 files "
                                  "match it without regard to case: %3")
          .arg(path, QString::number(matches.size()), names.join(QStringLiteral(", "))));
}

}  // namespace logbook
