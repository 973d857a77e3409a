// SPDX-License-Identifier: GPL-3.0-or-later
// A small stand-in for the data-objects platform's Recordset: the cursor
// properties, Open from command text and a connection string (with or without one
// bound parameter), the exact record count and the fields of the current row.
//
// The result is read as a cursor: opening finds and decodes the first row, if
// there is one, and makes it current; MoveNext goes on to the next. Only the
// current row is held, whatever the size of the result. The record count is
// exact: asked for before the last row, it counts the rows still ahead, without
// decoding them. Nothing writes a row. The recordset owns the connection that it
// opened, so both go together.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "jet/cursor.h"
#include "logbook/connection.h"
#include "logbook/field_value.h"
#include "logbook/logbook_db.h"

namespace logbook {

// The platform's constants, with its values.
inline constexpr int adUseServer = 2;
inline constexpr int adUseClient = 3;
inline constexpr int adOpenUnspecified = -1;
inline constexpr int adOpenForwardOnly = 0;
inline constexpr int adOpenDynamic = 2;
inline constexpr int adLockUnspecified = -1;
inline constexpr int adLockReadOnly = 1;
inline constexpr int adLockOptimistic = 3;
inline constexpr int adCmdText = 1;

class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Makes this a new recordset, as a freshly made one is: what was open, and its
  // connection, go now, and the properties take their first values. Only the
  // buffers stay, so that a recordset replaced at every query allocates nothing.
  void Renew();

  void SetCursorLocation(int location) { cursor_location_ = location; }
  void SetCursorType(int type) { cursor_type_ = type; }
  void SetLockType(int type) { lock_type_ = type; }

  // Opens a connection from `active_connection` and runs `source` on it. A cursor
  // or lock type of -1 keeps the property set before; `options` must be
  // adCmdText. Throws PasswordRefusedError or DatabaseError; the recordset then
  // stays unopened.
  void Open(const QString& source, QStringView active_connection, int cursor_type = adOpenUnspecified,
            int lock_type = adLockUnspecified, int options = adCmdText);
  // The same, with `parameter` as the input value of the statement's one
  // placeholder; it never enters the SQL text.
  void OpenWithParameter(const QString& source, QStringView active_connection, const QString& parameter,
                         int cursor_type = adOpenUnspecified, int lock_type = adLockUnspecified,
                         int options = adCmdText);

  // The database file the result was read from, as it was when it was opened;
  // nullopt when the recordset is not open.
  std::optional<FileIdentity> SourceFile() const;

  // Throws DatabaseError when the recordset is not open, or the rest of the
  // result cannot be read.
  std::int32_t RecordCount() const;
  const QStringList& FieldNames() const;

  // True when there is no current row: the result is empty, or MoveNext went
  // past its last row. Throws DatabaseError when the recordset is not open.
  bool Eof() const;
  // Makes the next row current. Throws DatabaseError when there is no current
  // row or the next cannot be read.
  void MoveNext();
  // The values of the current row, in the order of FieldNames(). Throws
  // DatabaseError when there is no current row.
  const std::vector<FieldValue>& CurrentRow() const;

  // The named field (found without regard to case, as the engine finds a
  // statement's names) with its value in the current row. Throws DatabaseError
  // naming the field when the recordset is not open, the result has no such
  // field or there is no current row.
  Field FieldNamed(const QString& name) const;

 private:
  void OpenWith(const QString& source, QStringView active_connection, const std::optional<QString>& parameter,
                int cursor_type, int lock_type, int options);
  // `what` names what is read: a text marked for translation in the context
  // "Recordset", translated only for a failure, with `field` as its %1 if given.
  void RequireOpen(const char* what, const QString& field = QString()) const;
  void RequireCurrentRow(const char* what, const QString& field = QString()) const;
  // Reads the cursor's next row into current_, or marks the end.
  void Fetch();

  int cursor_location_ = adUseServer;
  int cursor_type_ = adOpenForwardOnly;
  int lock_type_ = adLockReadOnly;
  bool open_ = false;
  QString source_;
  std::optional<Connection> connection_;
  std::optional<jet::Cursor> cursor_;
  mutable std::optional<QStringList> field_names_;  // made when first asked for
  std::vector<jet::Value> engine_row_;              // reused from row to row
  std::vector<FieldValue> current_;
  // The buffers of the current row's texts, by column, reused from row to row
  // and from query to query while no caller keeps a copy of the text.
  std::vector<QString> texts_;
  bool eof_ = true;
  std::int64_t rows_seen_ = 0;  // the current row and those before it
  mutable std::optional<std::int32_t> record_count_;
};

}  // namespace logbook
