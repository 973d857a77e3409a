// SPDX-License-Identifier: GPL-3.0-or-later
// The recordset: opening a statement's result over a connection of its own, and
// reading its count and the fields of its current row.
#include "logbook/recordset.h"

#include <QCoreApplication>
#include <limits>

#include "logbook/connection.h"
#include "logbook/logbook_db.h"
#include "logbook/text_buffer.h"
#include "logbook/value_conversion.h"

namespace logbook {

// Runs one statement over its own connection and holds a single row of the result at a time.
// OpenWith connects, starts the cursor and has Fetch decode the first row; MoveNext calls Fetch
// again, and the readers use the row it left. Once open, a recordset takes no second statement
// until Renew has cleared it.
Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::Renew() {
  // The cursor goes before the connection whose Query made it. Clearing current_ further down also
  // drops the row's shares of the strings in texts_, so the next query can write into those
  // buffers again.
  cursor_.reset();
  connection_.reset();
  cursor_location_ = adUseServer;
  cursor_type_ = adOpenForwardOnly;
  lock_type_ = adLockReadOnly;
  open_ = false;
  field_names_.reset();
  current_.clear();
  eof_ = true;
  rows_seen_ = 0;
  record_count_.reset();
}

std::optional<FileIdentity> Recordset::SourceFile() const {
  if (!open_ || !connection_) return std::nullopt;
  return FileIdentity(connection_->File());
}

void Recordset::Open(const QString& source, QStringView active_connection, int cursor_type, int lock_type,
                     int options) {
  OpenWith(source, active_connection, std::nullopt, cursor_type, lock_type, options);
}

void Recordset::OpenWithParameter(const QString& source, QStringView active_connection,
                                  const QString& parameter, int cursor_type, int lock_type, int options) {
  OpenWith(source, active_connection, parameter, cursor_type, lock_type, options);
}

void Recordset::OpenWith(const QString& source, QStringView active_connection,
                         const std::optional<QString>& parameter, int cursor_type, int lock_type,
                         int options) {
  // Refused before anything is changed and outside the try block, so the result already open stays
  // readable.
  if (open_)
    Fail(QCoreApplication::translate("Recordset", "The recordset is already open, with \"%1\"").arg(source_));
  if (options != adCmdText) {
    Fail(QCoreApplication::translate("Recordset",
                                     "The recordset opens only command text (options %1), not options %2")
             .arg(adCmdText)
             .arg(options));
  }
  if (cursor_type != adOpenUnspecified) cursor_type_ = cursor_type;
  if (lock_type != adLockUnspecified) lock_type_ = lock_type;

  // Whatever fails from here leaves the recordset unopened, with no connection.
  try {
    connection_.emplace(active_connection);
    cursor_.emplace(connection_->Query(source, parameter));
    // The statement's text is copied, not shared: a caller that builds each
    // statement in one buffer then keeps that buffer its own.
    CopyText(source_, source);
    field_names_.reset();
    rows_seen_ = 0;
    record_count_.reset();
    // Fetch passes source_ to CallEngine, so the text has to be in place by now. open_ is set only
    // after the first row is decoded: a failure there is a failed opening.
    Fetch();
  } catch (...) {
    cursor_.reset();
    connection_.reset();
    throw;
  }
  open_ = true;
}

void Recordset::Fetch() {
  CallEngine(source_, [&] {
    eof_ = !cursor_->next();
    // At the end the row is emptied but rows_seen_ keeps its value; RequireCurrentRow uses it to
    // tell an empty result from one read past its last row.
    if (eof_) {
      current_.clear();
      return;
    }
    ++rows_seen_;
    cursor_->values(engine_row_);
    const std::size_t count = engine_row_.size();
    current_.resize(count);
    // Only ever grown: a result with fewer columns leaves the other buffers for a later, wider
    // one.
    if (texts_.size() < count) texts_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (const auto* text = std::get_if<std::u16string>(&engine_row_[i])) {
        // The row's own copy goes first, so that the buffer is not shared when
        // it is written again.
        current_[i] = Null{};
        CopyText(texts_[i], QStringView(*text));
        // Shares the buffer instead of copying it. If a caller still holds this text at the next
        // row, CopyText finds the buffer shared and makes a new string, so the caller's text does
        // not change.
        current_[i] = texts_[i];
      } else {
        current_[i] = ToFieldValue(engine_row_[i]);
      }
    }
  });
}

namespace {

QString Named(const char* what, const QString& field) {
  const QString named = QCoreApplication::translate("Recordset", what);
  // A null `field` means that none was given; an empty one that is not null still fills the %1.
  return field.isNull() ? named : named.arg(field);
}

}  // namespace

void Recordset::RequireOpen(const char* what, const QString& field) const {
  if (!open_) {
    Fail(QCoreApplication::translate("Recordset", "The recordset is not open, so %1 cannot be read")
             .arg(Named(what, field)));
  }
}

void Recordset::RequireCurrentRow(const char* what, const QString& field) const {
  if (!eof_) return;
  if (rows_seen_ == 0) {
    Fail(QCoreApplication::translate(
             "Recordset", "%1 cannot be read: the result of \"%2\" has no rows, so there is no current row")
             .arg(Named(what, field), source_));
  }
  Fail(QCoreApplication::translate("Recordset",
                                   "%1 cannot be read: the recordset of \"%2\" has moved past its last row")
           .arg(Named(what, field), source_));
}

std::int32_t Recordset::RecordCount() const {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its record count"));
  if (!record_count_) {
    // On the third row of ten, rows_seen_ is 3 and count_ahead gives 7, together 10. Past the end
    // rows_seen_ alone is the total, and for an empty result it is 0. Moving on does not change
    // the sum, so the count is kept once made.
    std::uint64_t count = static_cast<std::uint64_t>(rows_seen_);
    // Counted ahead of the cursor, so that the current row stays current.
    if (!eof_) count += CallEngine(source_, [&] { return cursor_->count_ahead(); });
    // Compared in 64 bits before the cast: 2147483647 rows still fit, one more throws instead of
    // wrapping to a negative count.
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Fail(QCoreApplication::translate("Recordset",
                                       "The result of \"%1\" has more rows than a record count can hold")
               .arg(source_));
    }
    record_count_ = static_cast<std::int32_t>(count);
  }
  return *record_count_;
}

const QStringList& Recordset::FieldNames() const {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its field names"));
  if (!field_names_) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(cursor_->columns().size()));
    for (const auto& column : cursor_->columns()) names << QString::fromStdU16String(column.name);
    field_names_ = std::move(names);
  }
  return *field_names_;
}

bool Recordset::Eof() const {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its end"));
  return eof_;
}

void Recordset::MoveNext() {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its next row"));
  RequireCurrentRow(QT_TRANSLATE_NOOP("Recordset", "The next row"));
  Fetch();
}

const std::vector<FieldValue>& Recordset::CurrentRow() const {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its current row"));
  RequireCurrentRow(QT_TRANSLATE_NOOP("Recordset", "The current row"));
  // This refers to the one row that Fetch writes over, so a caller that needs the values after
  // MoveNext or Renew must copy them.
  return current_;
}

Field Recordset::FieldNamed(const QString& name) const {
  RequireOpen(QT_TRANSLATE_NOOP("Recordset", "its field \"%1\""), name);
  const std::optional<std::size_t> index = cursor_->column_named(std::u16string_view(
      reinterpret_cast<const char16_t*>(name.constData()), static_cast<std::size_t>(name.size())));
  // Checked ahead of the current row, so a name the result lacks is reported as such even when the
  // result is empty.
  if (!index) {
    Fail(QCoreApplication::translate("Recordset", "The result of \"%1\" has no field \"%2\" (its fields: %3)")
             .arg(source_, name, FieldNames().join(QStringLiteral(", "))));
  }
  RequireCurrentRow(QT_TRANSLATE_NOOP("Recordset", "The field \"%1\""), name);
  // The name as the result spells it: the caller's own text when it is spelled
  // so, shared rather than copied.
  const std::u16string& spelled = cursor_->columns()[*index].name;
  // Fetch fills current_ in the order of the cursor's columns, so one index serves both the name
  // and the value.
  return Field(QStringView(spelled) == name ? name : QString::fromStdU16String(spelled), current_[*index]);
}

}  // namespace logbook
