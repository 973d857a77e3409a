// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry point: a Jet 4.0 database file opened read-only.
//
// Opening checks the header page (Jet 4.0 only), unmasks it and checks the
// database password. Nothing is written and no lock file is made. Each Database
// opens the file anew, which is what the logbook layer does for every query, and
// reads its rows from the file; an open given a FileCache (jet/file_cache.h)
// keeps there the file, open, and what it decodes from pages that do not change
// while the file does not, for the next open of the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/cursor.h"
#include "jet/error.h"
#include "jet/file_identity.h"
#include "jet/header_info.h"
#include "jet/native_file_name.h"
#include "jet/value.h"

namespace jet {

// A query's result, fetched whole: rows[i][j] is column j of row i.
struct Result {
  std::vector<ResultColumn> columns;
  std::vector<std::vector<Value>> rows;
  // Name of the index the lookup used; empty when the table was scanned.
  std::u16string index_used;
};

// How a query finds its rows. Tests force a scan to check lookups against it.
enum class Access { Best, Scan };

class FileCache;  // jet/file_cache.h

class Database {
 public:
  // Opens the file read-only. A protected database takes its exact password;
  // one without a password opens with any. Throws jet::Error. Without a cache,
  // what the open decodes goes with the Database.
  static Database open(const std::filesystem::path& path, std::u16string_view password);
  static Database open(NativeFileName file, std::u16string_view password);
  // The same through `cache`, which keeps what is decoded for the next open.
  // The Database shares what it uses with the cache and may outlive it; both
  // belong to one thread.
  static Database open(NativeFileName file, std::u16string_view password, FileCache& cache);
  // The same, giving nothing when no file of that name exists.
  static std::optional<Database> open_if_present(NativeFileName file, std::u16string_view password,
                                                 FileCache& cache);

  // Whether the file's header says it has a database password; reads the header
  // page alone. Throws jet::Error for a file that is no Jet 4.0 database.
  static bool has_password(NativeFileName file);
  // The same, giving nothing when no file of that name exists.
  static std::optional<bool> has_password_if_present(NativeFileName file);

  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  const HeaderInfo& header() const;
  // The file this database was opened from, as it was at opening.
  const FileIdentity& identity() const;

  // Names of the user tables, in catalog order.
  std::vector<std::u16string> user_tables() const;

  // Opens one SELECT statement (see jet/sql.h for what it accepts) as a cursor
  // over its rows; the cursor shares the open file with this database and may
  // outlive it. The one placeholder "?" takes `parameter`, which is compared as a value
  // of its column's type and never enters the SQL text. Throws jet::Error.
  Cursor query(std::u16string_view sql, const std::optional<std::u16string>& parameter = {},
               Access access = Access::Best);

  // The same statement's whole result, every row decoded and held.
  Result execute(std::u16string_view sql, const std::optional<std::u16string>& parameter = {},
                 Access access = Access::Best);

 private:
  struct Impl;
  // Nothing for a missing file, when `missing_is_nothing`.
  static std::optional<Database> open(NativeFileName file, std::u16string_view password, FileCache& cache,
                                      bool missing_is_nothing);
  explicit Database(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;  // shared with the cursors it opens
};

}  // namespace jet
