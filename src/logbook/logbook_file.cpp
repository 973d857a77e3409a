// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the database file that a path names, exactly or without regard to case.
#include "logbook/logbook_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "logbook/errors.h"

namespace logbook {
namespace {

// Turns a path into the system's bytes and looks through its folder for a name that differs only
// in case. OpenDatabaseFile tries the exact name first and comes to the search only when that open
// gives nothing. Names are compared and shown as decoded text, but a match is handed back in the
// bytes the folder listing gave.
QString Shown(const std::filesystem::path& path) { return QFile::decodeName(path.native().c_str()); }

}  // namespace

std::string NativeName(QStringView path) {
  // The encoder QFile::encodeName uses (QString::toLocal8Bit), without its
  // QByteArray in between.
  QStringEncoder encoder(QStringEncoder::System, QStringEncoder::Flag::Stateless);
  // requiredSpace is an upper bound, so the string starts at that size and is cut below to the end
  // the encoder reports; uncut, it could keep zero bytes after the name.
  std::string name(static_cast<std::size_t>(encoder.requiredSpace(path.size())), '\0');
  const char* const end = encoder.appendToBuffer(name.data(), path);
  name.resize(static_cast<std::size_t>(end - name.data()));
  return name;
}

std::string MatchWithoutCase(QStringView path) {
  const std::filesystem::path wanted(NativeName(path));
  const std::filesystem::path folder = wanted.parent_path();
  const QString name = Shown(wanted.filename());
  std::vector<std::filesystem::path> matches;
  if (!name.isEmpty()) {
    std::error_code error;
    // With an error code this does not throw: a folder that cannot be opened yields no matches and
    // so ends as "not found".
    std::filesystem::directory_iterator entries(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
      std::error_code entry_error;
      if (!entries->is_regular_file(entry_error)) continue;
      if (Shown(entries->path().filename()).compare(name, Qt::CaseInsensitive) == 0) {
        // Joined to the folder as given: for a bare name the folder is empty, and the match stays
        // bare, without "./".
        matches.push_back(folder / entries->path().filename());
      }
    }
  }
  if (matches.size() == 1) return matches.front().native();
  if (matches.empty()) FailNotFound(path);

  // A directory lists its entries in no set order; sorting keeps the message the same each time.
  std::sort(matches.begin(), matches.end());
  QStringList names;
  for (const auto& match : matches) names << QStringLiteral("\"%1\"").arg(Shown(match));
  Fail(
      QCoreApplication::translate("LogbookFile",
                                  "The database file \"%1\" was not found under its exact name, and %2 files "
                                  "match it without regard to case: %3")
          .arg(path, QString::number(matches.size()), names.join(QStringLiteral(", "))));
}

void FailNotFound(QStringView path) {
  Fail(QCoreApplication::translate("LogbookFile", "The database file \"%1\" was not found").arg(path));
}

}  // namespace logbook
