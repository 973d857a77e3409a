// Which file a database path names. The logbook's name is rebuilt with ".mdb" in
// lower case, while the file on disk may be "....MDB": the platform the logbooks
// come from compares names without regard to case, and so do we, but only when no
// file of the exact name exists.
//
// Finding such a match reads the whole folder, and a logbook's folder may hold
// thousands of files, while a sweep makes thousands of queries: so the match is
// remembered in the run's file cache (jet/file_cache.h, under its rule), and the
// folder is read again only once the file found is gone.
#pragma once

#include <QString>
#include <string>

namespace jet {
class FileCache;
}

namespace logbook {

// The file `path` names, as the system's bytes: the path itself when something of
// that exact name exists; otherwise the file remembered for it in `cache`, while it
// is there; otherwise the one file in the same folder whose name matches it
// without regard to case, which is then remembered in `cache` (when there is
// one). Throws DatabaseError when there is none ("not found", naming the path) or
// when two or more match (naming them all).
std::string FindDatabaseFile(const QString& path, jet::FileCache* cache);

}  // namespace logbook
