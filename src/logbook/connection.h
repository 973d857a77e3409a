// SPDX-License-Identifier: GPL-3.0-or-later
// The connection to a logbook database: what the data-objects platform's Jet
// provider does for a recordset, over our own engine.
//
// A connection string is a list of "keyword=value" pieces ended by ";". Keywords
// match without regard to case; a value that holds ";" (or begins with a double
// quote) is written between double quotes, with inner quotes doubled, so that a
// path or a password is always read back whole and can never add a keyword.
#pragma once

#include <QString>
#include <optional>

#include "jet/database.h"
#include "logbook/errors.h"
#include "logbook/logbook_names.h"

namespace logbook {

// The keywords a connection string may carry.
struct ConnectionSettings {
  QString provider;     // PROVIDER
  QString data_source;  // Data Source: the database file's path, taken whole
  QString password;     // Jet OLEDB:Database Password; empty when not given
};

// "PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Jet OLEDB:Database
// Password=" + password + ";", each value quoted only where it must be.
QString BuildConnectionString(const QString& path, const QString& password);

// Throws DatabaseError naming the piece that is malformed, unknown or repeated.
ConnectionSettings ParseConnectionString(const QString& connection_string);

// An open database file. Each connection opens the file anew, or takes it as
// the run's file cache holds it open while it is the same file, and keeps
// nothing once it is gone; a recordset owns the one it opened.
class Connection {
 public:
  // Checks the provider, finds the file (logbook_file.h) and opens it with the
  // password, through the run's file cache when there is one (RunFileCache in
  // logbook_db.h). Throws PasswordRefusedError or DatabaseError.
  explicit Connection(const QString& connection_string);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens one statement's rows as a cursor, its one placeholder taking
  // `parameter`; the cursor keeps the open file it reads. Throws DatabaseError.
  jet::Cursor Query(const QString& sql, const std::optional<QString>& parameter);

  // The database file as it was when this connection opened it.
  const jet::FileIdentity& File() const { return database_.identity(); }

 private:
  jet::Database database_;
};

}  // namespace logbook
