// Finding the database file that a path names, exactly or without regard to case.
#include "logbook/logbook_file.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>

#include "logbook/logbook_db.h"

namespace logbook {
namespace {

// A database path is resolved by trying it as given, then by scanning its folder for names that
// differ only in case; only a single such match is stored. One mutex guards the stored path and
// file together, so a reader gets both from the same resolution. Resolving never consults the
// stored match, so a caller that wants to spare the folder scan has to ask for it first.
QString Shown(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

// One logbook is open at a time, so one remembered match is enough; a new choice
// of logbook asks for another path and so never meets the old match.
struct RememberedMatch {
  std::mutex mutex;
  QString path;
  std::string file;  // empty: nothing remembered
};

RememberedMatch& Remembered() {
  static RememberedMatch remembered;
  return remembered;
}

std::atomic<std::uint64_t> folder_reads{0};

}  // namespace

std::optional<std::string> RememberedDatabaseFile(const QString& path) {
  RememberedMatch& remembered = Remembered();
  const std::lock_guard lock(remembered.mutex);
  // After forgetting, the stored path is empty too and would equal an empty `path`, so the file is
  // tested as well.
  if (remembered.file.empty() || remembered.path != path) return std::nullopt;
  return remembered.file;
}

void ForgetDatabaseFile() {
  RememberedMatch& remembered = Remembered();
  const std::lock_guard lock(remembered.mutex);
  remembered.path.clear();
  remembered.file.clear();
}

std::uint64_t DatabaseFolderReads() { return folder_reads.load(); }

std::filesystem::path ResolveDatabaseFile(const QString& path) {
  const std::filesystem::path wanted(QFile::encodeName(path).toStdString());
  std::error_code error;
  // With an error code, a failed check counts as "does not exist" and leads to the scan instead of
  // throwing.
  if (std::filesystem::exists(wanted, error)) return wanted;

  const std::filesystem::path folder = wanted.parent_path();
  const QString name = Shown(wanted.filename());
  std::vector<std::filesystem::path> matches;
  if (!name.isEmpty()) {
    ++folder_reads;
    std::filesystem::directory_iterator entries(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
      std::error_code entry_error;
      if (!entries->is_regular_file(entry_error)) continue;
      if (Shown(entries->path().filename()).compare(name, Qt::CaseInsensitive) == 0) {
        // Joined from `folder`, not taken from the entry: for a bare "a.mdb" the scan of "." gives
        // "./A.MDB", and this keeps "A.MDB".
        matches.push_back(folder / entries->path().filename());
      }
    }
  }
  if (matches.size() == 1) {
    RememberedMatch& remembered = Remembered();
    const std::lock_guard lock(remembered.mutex);
    remembered.path = path;
    remembered.file = matches.front().native();
    return matches.front();
  }
  if (matches.empty()) Fail(QStringLiteral("The database file \"%1\" was not found").arg(path));

  // Directory order is unspecified; sorting keeps the message the same from run to run.
  std::sort(matches.begin(), matches.end());
  QStringList names;
  for (const auto& match : matches) names << QStringLiteral("\"%1\"").arg(Shown(match));
  // One arg call fills all three places, so a "%2" inside the path is not taken for a placeholder.
  Fail(QStringLiteral("The database file \"%1\" was not found under its exact name, and %2 files match it "
                      "without regard to case: %3")
           .arg(path, QString::number(matches.size()), names.join(QStringLiteral(", "))));
}

}  // namespace logbook
