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
#include <QStringView>
#include <optional>
#include <span>

#include "jet/database.h"
#include "logbook/errors.h"
#include "logbook/logbook_names.h"
#include "logbook/wiped_text.h"

namespace logbook {

// A connection string as a query builds it: "PROVIDER=Microsoft.Jet.OLEDB.4.0;
// Data Source=" + path + ";Jet OLEDB:Database Password=" + password + ";", each
// value quoted only where it must be. It holds the password, so it lies in a
// buffer of its own that is wiped when it goes (wiped_text.h). The path is
// given as the pieces it is made of (LogbookPathPieces in logbook_db.h), so
// that it need not be joined first; or whole.
class ConnectionString {
 public:
  ConnectionString(std::span<const QStringView> path, QStringView password);
  ConnectionString(QStringView path, QStringView password)
      : ConnectionString(std::span(&path, 1), password) {}
  QStringView View() const { return text_.View(); }

 private:
  WipedBuffer text_;
};

// The keywords of a connection string, read in one pass, their values unquoted
// into a buffer of their own that is wiped when they go (the password is among
// them). Throws DatabaseError naming the piece that is malformed, unknown or
// repeated.
class ConnectionSettings {
 public:
  explicit ConnectionSettings(QStringView connection_string);

  QStringView provider;     // PROVIDER
  QStringView data_source;  // Data Source: the database file's path, taken whole
  QStringView password;     // Jet OLEDB:Database Password; empty when not given

 private:
  WipedBuffer values_;
};

// An open database file. Each connection opens the file anew, or takes it as
// the run's file cache holds it open while it is the same file, and keeps
// nothing once it is gone; a recordset owns the one it opened.
class Connection {
 public:
  // Checks the provider, finds the file (logbook_file.h) and opens it with the
  // password, through the run's file cache when there is one (RunFileCache in
  // logbook_db.h). Throws PasswordRefusedError or DatabaseError.
  explicit Connection(QStringView connection_string);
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
