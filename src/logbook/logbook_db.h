// SPDX-License-Identifier: GPL-3.0-or-later
// Access to the logbook database: the module Common with its one query helper
// OpenRecordset and the globals it reads, over the engine in src/jet.
//
// Every call builds the logbook's path and the connection string anew from the
// values of that moment, opens a connection of its own and replaces the caller's
// recordset. OpenRecordset itself pools, caches and keeps open nothing between
// calls. The one thing kept is the engine's file cache of the run (RunFileCache
// below; its rule is in jet/file_cache.h): what the engine decoded of the
// logbook's unchanging pages, for as long as the file stays the same.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "jet/file_identity.h"
#include "logbook/errors.h"
#include "logbook/field_value.h"
#include "logbook/logbook_names.h"

namespace jet {
class FileCache;
}

namespace logbook {

// The engine's file cache (jet/file_cache.h) for the queries of one run: the run
// makes one where it starts and drops it when it ends. While it lives, the
// queries made on the thread that made it (OpenRecordset, DatabaseHasPassword)
// go through it; without one, every query decodes the logbook's header, catalog,
// definitions and pages anew. A second one made while one lives stands in for it
// until it goes.
class RunFileCache {
 public:
  RunFileCache();
  ~RunFileCache();
  RunFileCache(const RunFileCache&) = delete;
  RunFileCache& operator=(const RunFileCache&) = delete;

  // The cache, for a look at what it has done (its counters).
  const jet::FileCache& Cache() const { return *cache_; }

  // The cache of the run on this thread, or nullptr.
  static jet::FileCache* InUse();

 private:
  std::unique_ptr<jet::FileCache> cache_;
  std::thread::id thread_;  // the thread that made it
  RunFileCache* outer_;     // the one this stands in for, or nullptr
};

class Recordset;

// Which logbook file a recordset was read from, as the open of the file saw it
// (device, inode, size and times): equal for the same file, unchanged.
class FileIdentity {
 public:
  explicit FileIdentity(const jet::FileIdentity& identity) : identity_(identity) {}
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

 private:
  jet::FileIdentity identity_;
};

// One field of the current row, read by name.
class Field {
 public:
  Field(QString name, FieldValue value) : name_(std::move(name)), value_(std::move(value)) {}
  const QString& Name() const { return name_; }
  // On a temporary Field (Fields(name).Value()) the value is handed out by copy,
  // so that a reference bound to it cannot outlive the Field.
  const FieldValue& Value() const& { return value_; }
  FieldValue Value() && { return std::move(value_); }

 private:
  QString name_;
  FieldValue value_;
};

// A variable that refers to one recordset or to none. It is the only way to reach
// a recordset: when OpenRecordset replaces it, the old recordset is gone, so its
// fields can no longer be read.
class RecordsetVariable {
 public:
  RecordsetVariable();
  ~RecordsetVariable();
  RecordsetVariable(const RecordsetVariable&) = delete;
  RecordsetVariable& operator=(const RecordsetVariable&) = delete;

  bool RefersToRecordset() const;

  // The exact number of rows of the result. Throws when there is no open recordset.
  std::int32_t RecordCount() const;

  // The field of that name in the current row (the first). Throws an error that
  // names the field when the result has no such field or no current row.
  Field Fields(const QString& name) const;

  // The logbook file the current recordset was read from, as it was when the
  // query opened it; nullopt when the variable refers to no open recordset.
  std::optional<FileIdentity> SourceFile() const;

 private:
  friend class RecordsetSlot;  // how OpenRecordset fills the variable (common.cpp)
  std::unique_ptr<Recordset> recordset_;
};

// Whether the database file at `path`, found as a query finds it, has a database
// password, by its header alone. Throws DatabaseError.
bool DatabaseHasPassword(const QString& path);

// True when the statement begins with INSERT, DELETE or UPDATE, in any case: each
// of the three words counts only where its first occurrence is the first
// character, so a blank or a line break ahead of it makes no action statement.
bool IsActionStatement(const QString& sql);

// The logbook's path: folder + "Rovudi Zoridi - " + call sign + ".mdb"; as those
// pieces, viewing `folder` and `call_sign`, or joined.
std::array<QStringView, 4> LogbookPathPieces(const QString& folder, const QString& call_sign);
QString LogbookPath(const QString& folder, const QString& call_sign);

}  // namespace logbook

namespace Common {

// The logbook's folder, ending with "/", and the operator's call sign; set by the
// database choice, read at every query.
extern QString DataFolder;
extern QString CallSign;

// The one shared recordset variable that every query fills.
extern logbook::RecordsetVariable QueryRecordset;

// The database password setting, read at every call; empty text until set.
void SetDatabasePassword(const QString& password);
QString DatabasePassword();

// Runs one statement and leaves its result in `recordset`. Returns the number of
// rows, or 0 for a statement beginning with INSERT, DELETE or UPDATE. Throws
// logbook::DatabaseError.
std::int32_t OpenRecordset(logbook::RecordsetVariable& recordset, const QString& sql,
                           const std::optional<QString>& parameter = std::nullopt);

}  // namespace Common
