// Which file a database path names. The logbook's name is rebuilt with ".mdb" in
// lower case, while the file on disk may be "....MDB": the platform the logbooks
// come from compares names without regard to case, and so do we, but only when no
// file of the exact name exists.
#pragma once

#include <QString>
#include <filesystem>

namespace logbook {

// The path itself when a file of that exact name exists; otherwise the one file in
// the same folder whose name matches it without regard to case. Throws
// DatabaseError when there is none ("not found", naming the path) or when two or
// more match (naming them all).
std::filesystem::path ResolveDatabaseFile(const QString& path);

}  // namespace logbook
