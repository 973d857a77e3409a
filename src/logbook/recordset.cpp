// The recordset: opening a statement's result over a connection of its own, and
// reading its count and the fields of its current row.
#include "logbook/recordset.h"

#include <limits>

#include "logbook/connection.h"
#include "logbook/logbook_db.h"
#include "logbook/value_conversion.h"

namespace logbook {
namespace {

[[noreturn]] void Fail(const QString& message) { throw DatabaseError(message.toStdString()); }

}  // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

std::optional<FileIdentity> Recordset::SourceFile() const {
  if (!open_ || !connection_) return std::nullopt;
  return connection_->File();
}

void Recordset::Open(const QString& source, const QString& active_connection, int cursor_type, int lock_type,
                     int options) {
  OpenWith(source, active_connection, std::nullopt, cursor_type, lock_type, options);
}

void Recordset::OpenWithParameter(const QString& source, const QString& active_connection,
                                  const QString& parameter, int cursor_type, int lock_type, int options) {
  OpenWith(source, active_connection, parameter, cursor_type, lock_type, options);
}

void Recordset::OpenWith(const QString& source, const QString& active_connection,
                         const std::optional<QString>& parameter, int cursor_type, int lock_type,
                         int options) {
  if (open_) Fail(QStringLiteral("The recordset is already open, with \"%1\"").arg(source_));
  if (options != adCmdText) {
    Fail(QStringLiteral("The recordset opens only command text (options %1), not options %2")
             .arg(adCmdText)
             .arg(options));
  }
  if (cursor_type != adOpenUnspecified) cursor_type_ = cursor_type;
  if (lock_type != adLockUnspecified) lock_type_ = lock_type;

  auto connection = std::make_unique<Connection>(active_connection);
  jet::Result result = connection->Execute(source, parameter);
  if (result.rows.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    Fail(QStringLiteral("The result of \"%1\" has more rows than a record count can hold").arg(source));
  }

  QStringList names;
  names.reserve(static_cast<qsizetype>(result.columns.size()));
  for (const auto& column : result.columns) names << QString::fromStdU16String(column.name);
  std::vector<std::vector<FieldValue>> rows;
  rows.reserve(result.rows.size());
  for (const auto& row : result.rows) {
    std::vector<FieldValue> values;
    values.reserve(row.size());
    for (const auto& value : row) values.push_back(ToFieldValue(value));
    rows.push_back(std::move(values));
  }

  source_ = source;
  connection_ = std::move(connection);
  field_names_ = std::move(names);
  rows_ = std::move(rows);
  open_ = true;
}

void Recordset::RequireOpen(const QString& what) const {
  if (!open_) Fail(QStringLiteral("The recordset is not open, so %1 cannot be read").arg(what));
}

std::int32_t Recordset::RecordCount() const {
  RequireOpen(QStringLiteral("its record count"));
  return static_cast<std::int32_t>(rows_.size());
}

const QStringList& Recordset::FieldNames() const {
  RequireOpen(QStringLiteral("its field names"));
  return field_names_;
}

const std::vector<std::vector<FieldValue>>& Recordset::Rows() const {
  RequireOpen(QStringLiteral("its rows"));
  return rows_;
}

Field Recordset::FieldNamed(const QString& name) const {
  // The text of the error is built only when it is needed.
  if (!open_) RequireOpen(QStringLiteral("its field \"%1\"").arg(name));
  qsizetype index = -1;
  // Callers nearly always spell the name as the result does, which is quick to
  // test; the comparison without regard to case is the fallback.
  for (qsizetype i = 0; i < field_names_.size(); ++i) {
    if (field_names_[i] == name) {
      index = i;
      break;
    }
  }
  for (qsizetype i = 0; index < 0 && i < field_names_.size(); ++i) {
    if (field_names_[i].compare(name, Qt::CaseInsensitive) == 0) index = i;
  }
  if (index < 0) {
    Fail(QStringLiteral("The result of \"%1\" has no field \"%2\" (its fields: %3)")
             .arg(source_, name, field_names_.join(QStringLiteral(", "))));
  }
  if (rows_.empty()) {
    Fail(QStringLiteral("The field \"%1\" cannot be read: the result of \"%2\" has no rows, so there is no "
                        "current row")
             .arg(name, source_));
  }
  return Field(field_names_[index], rows_.front()[static_cast<std::size_t>(index)]);
}

}  // namespace logbook
