// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a database path names. The logbook's name is rebuilt with ".mdb" in
// lower case, while the file on disk may be "....MDB": the platform the logbooks
// come from compares names without regard to case, and so do we, but only when no
// file of the exact name exists.
//
// Finding such a match reads the whole folder, and a logbook's folder may hold
// thousands of files, while a sweep makes thousands of queries: so the match is
// remembered in the run's file cache (jet/file_cache.h, under its rule), and the
// folder is read again only once the file found is gone. The open that a query
// makes anyway is what tells whether a file is there: finding costs no look of
// its own at the file system.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <utility>

#include "jet/file_cache.h"

namespace logbook {

// The system's bytes of a path, as QFile::encodeName gives them, written
// straight into the string that the engine takes.
std::string NativeName(QStringView path);

// The one file in the folder of `path` whose name matches its name without
// regard to case, as the system's bytes. Throws DatabaseError when there is none
// ("not found", naming the path) or when two or more match (naming them all).
std::string MatchWithoutCase(QStringView path);

// Throws the DatabaseError that says the file of `path` was not found.
[[noreturn]] void FailNotFound(QStringView path);

// `open(name)` opened on the file that `path` names: the file remembered for it
// in `cache` (when there is one) while that file is there, else the file of the
// exact name, else the match without regard to case, which is then remembered.
// `open` takes the system's bytes of a name and gives nothing when no file of
// that name exists; what it throws goes on.
template <typename Open>
auto OpenDatabaseFile(QStringView path, jet::FileCache& cache, Open&& open)
    -> std::remove_reference_t<decltype(*open(std::string()))> {
  std::string exact = NativeName(path);
  if (std::optional<std::string> found = cache.found_as(exact)) {
    if (auto opened = open(*std::move(found))) return *std::move(opened);
    cache.forget_found();  // renamed or removed: looked for anew
  }
  // The open takes the name it is given; past it, the name is made again.
  if (auto opened = open(std::move(exact))) return *std::move(opened);
  std::string match = MatchWithoutCase(path);
  cache.remember_found(NativeName(path), match);
  if (auto opened = open(std::move(match))) return *std::move(opened);
  cache.forget_found();  // gone since the folder was read
  FailNotFound(path);
}

}  // namespace logbook
