// A small stand-in for the data-objects platform's Recordset: the cursor
// properties, Open from command text and a connection string (with or without one
// bound parameter), the exact record count and the fields of the current row.
//
// The result is fetched whole when the recordset opens, and its first row, if
// there is one, is current; nothing moves to another row or writes a row. The
// recordset owns the connection that it opened, so both go together.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "logbook/field_value.h"
#include "logbook/logbook_db.h"

namespace logbook {

class Connection;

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

  int CursorLocation() const { return cursor_location_; }
  int CursorType() const { return cursor_type_; }
  int LockType() const { return lock_type_; }
  void SetCursorLocation(int location) { cursor_location_ = location; }
  void SetCursorType(int type) { cursor_type_ = type; }
  void SetLockType(int type) { lock_type_ = type; }

  // Opens a connection from `active_connection` and runs `source` on it. A cursor
  // or lock type of -1 keeps the property set before; `options` must be
  // adCmdText. Throws PasswordRefusedError or DatabaseError; the recordset then
  // stays unopened.
  void Open(const QString& source, const QString& active_connection, int cursor_type = adOpenUnspecified,
            int lock_type = adLockUnspecified, int options = adCmdText);
  // The same, with `parameter` as the input value of the statement's one
  // placeholder; it never enters the SQL text.
  void OpenWithParameter(const QString& source, const QString& active_connection, const QString& parameter,
                         int cursor_type = adOpenUnspecified, int lock_type = adLockUnspecified,
                         int options = adCmdText);

  bool IsOpen() const { return open_; }
  // The database file the result was read from, as it was when it was opened;
  // nullopt when the recordset is not open.
  std::optional<FileIdentity> SourceFile() const;

  // Throws DatabaseError when the recordset is not open.
  std::int32_t RecordCount() const;
  const QStringList& FieldNames() const;
  const std::vector<std::vector<FieldValue>>& Rows() const;

  // The named field (found without regard to case, as the platform finds it) with
  // its value in the current row. Throws DatabaseError naming the field when the
  // recordset is not open, the result has no such field or there is no current row.
  Field FieldNamed(const QString& name) const;

 private:
  void OpenWith(const QString& source, const QString& active_connection,
                const std::optional<QString>& parameter, int cursor_type, int lock_type, int options);
  void RequireOpen(const QString& what) const;

  int cursor_location_ = adUseServer;
  int cursor_type_ = adOpenForwardOnly;
  int lock_type_ = adLockReadOnly;
  bool open_ = false;
  QString source_;
  std::unique_ptr<Connection> connection_;
  QStringList field_names_;
  std::vector<std::vector<FieldValue>> rows_;
};

}  // namespace logbook
