// Which file a database path names. The logbook's name is rebuilt with ".mdb" in
// lower case, while the file on disk may be "....MDB": the platform the logbooks
// come from compares names without regard to case, and so do we, but only when no
// file of the exact name exists.
//
// Finding such a match reads the whole folder, and a logbook's folder may hold
// thousands of files, while a sweep makes thousands of queries: so the match is
// remembered for its path, and the open of the remembered file (the open that
// the query makes anyway) is its check. Only when that open fails, the file
// having been renamed or removed, is the folder read again.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace logbook {

// The path itself when a file of that exact name exists; otherwise the one file in
// the same folder whose name matches it without regard to case, which is then
// remembered for `path`. Throws DatabaseError when there is none ("not found",
// naming the path) or when two or more match (naming them all).
std::filesystem::path ResolveDatabaseFile(const QString& path);

// The file that ResolveDatabaseFile last matched for `path` without regard to case,
// as the system's bytes; nothing when it matched none or was told to forget.
std::optional<std::string> RememberedDatabaseFile(const QString& path);

// Drops the remembered match, after its file failed to open.
void ForgetDatabaseFile();

// How many times a folder has been read to find a database file, since the
// program started: for tests that a sweep reads it once, not once per query.
std::uint64_t DatabaseFolderReads();

}  // namespace logbook
