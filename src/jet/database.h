// The engine's entry point: a Jet 4.0 database file opened read-only.
//
// Opening checks the header page (Jet 4.0 only), unmasks it and checks the
// database password. Nothing is written and no lock file is made. Each Database
// opens the file anew, which is what the logbook layer does for every query, and
// reads its rows from the file; what it decodes from pages that do not change
// while the file does not (see forget_known_files) is kept for the next one.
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
#include "jet/value.h"

namespace jet {

struct HeaderInfo {
  std::uint16_t code_page = 0;
  std::uint16_t sort_order = 0;  // LCID, 1033 for "General"
  std::uint8_t sort_version = 0;
  DateTime creation_date;
  std::uint32_t database_key = 0;  // non-zero: pages are RC4-encrypted
  bool has_password = false;
};

// A query's result, fetched whole: rows[i][j] is column j of row i.
struct Result {
  std::vector<ResultColumn> columns;
  std::vector<std::vector<Value>> rows;
  // Name of the index the lookup used; empty when the table was scanned.
  std::u16string index_used;
};

// A file named by its bytes, as the system takes them: what a caller that has the
// name as text already can hand over without the cost of a std::filesystem::path.
struct NativeFileName {
  std::string bytes;
};

// How a query finds its rows. Tests force a scan to check lookups against it.
enum class Access { Best, Scan };

// A database keeps what it decoded from the file's unchanging pages (header,
// catalog, definitions, index pages) for the next open of the same file, on the
// same thread: kept while the file's identity and its header page stay the same.
// This drops it, for a caller that rewrites a file in place faster than its
// timestamps move (a fuzzer).
void forget_known_files();

class Database {
 public:
  // Opens the file read-only. A protected database takes its exact password;
  // one without a password opens with any. Throws jet::Error.
  static Database open(const std::filesystem::path& path, std::u16string_view password);
  static Database open(NativeFileName file, std::u16string_view password);

  // Whether the file's header says it has a database password; reads the header
  // page alone. Throws jet::Error for a file that is no Jet 4.0 database.
  static bool has_password(NativeFileName file);

  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  const HeaderInfo& header() const;
  // The file this database was opened from, as it was at opening.
  const FileIdentity& identity() const;

  // Names of the user tables, in catalog order.
  std::vector<std::u16string> user_tables() const;

  // Opens one SELECT statement (see jet/sql.h for what it accepts) as a cursor
  // over its rows; the cursor reads through this database and must not outlive
  // it. The one placeholder "?" takes `parameter`, which is compared as a value
  // of its column's type and never enters the SQL text. Throws jet::Error.
  Cursor query(std::u16string_view sql, const std::optional<std::u16string>& parameter = {},
               Access access = Access::Best);

  // The same statement's whole result, every row decoded and held.
  Result execute(std::u16string_view sql, const std::optional<std::u16string>& parameter = {},
                 Access access = Access::Best);

 private:
  struct Impl;
  explicit Database(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace jet
