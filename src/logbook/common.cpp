// SPDX-License-Identifier: GPL-3.0-or-later
// The module Common: the globals of the run and OpenRecordset, the one query
// helper. Each call builds the logbook's path and connection string from the
// values of that moment and opens a recordset, with a connection of its own, in
// place of the caller's old one.
#include "logbook/logbook_db.h"

#include <QCoreApplication>

#include "logbook/connection.h"
#include "logbook/ignoring_case.h"
#include "logbook/recordset.h"
#include "logbook/wiped_text.h"

namespace Common {

QString DataFolder;
QString CallSign;
logbook::RecordsetVariable QueryRecordset;

namespace {

// The setting's own copy of the password, shared with no caller's text, so
// that it can be wiped when it is replaced and when the program ends.
struct PasswordSetting {
  QString text;
  ~PasswordSetting() { logbook::WipeText(text); }
};
PasswordSetting database_password;

}  // namespace

void SetDatabasePassword(const QString& password) {
  logbook::WipeText(database_password.text);
  database_password.text = QString(password.constData(), password.size());
}
QString DatabasePassword() { return database_password.text; }

}  // namespace Common

namespace logbook {

bool IsActionStatement(const QString& sql) {
  // A word's first occurrence is the first character exactly when the statement
  // starts with it. All three tests are made, whatever the first one found. The
  // words are compared as Qt compares without regard to case.
  static constexpr QStringView kInsert = u"INSERT";
  static constexpr QStringView kDelete = u"DELETE";
  static constexpr QStringView kUpdate = u"UPDATE";
  const QStringView start = QStringView(sql).left(kInsert.size());
  const bool insert = SameIgnoringCase(start, kInsert);
  const bool remove = SameIgnoringCase(start, kDelete);
  const bool update = SameIgnoringCase(start, kUpdate);
  return insert || remove || update;
}

RecordsetVariable::RecordsetVariable() = default;
RecordsetVariable::~RecordsetVariable() = default;

bool RecordsetVariable::RefersToRecordset() const { return recordset_ != nullptr; }

std::int32_t RecordsetVariable::RecordCount() const {
  if (!recordset_)
    Fail(QCoreApplication::translate(
        "Common", "The recordset variable refers to no recordset, so it has no record count"));
  return recordset_->RecordCount();
}

std::optional<FileIdentity> RecordsetVariable::SourceFile() const {
  if (!recordset_) return std::nullopt;
  return recordset_->SourceFile();
}

Field RecordsetVariable::Fields(const QString& name) const {
  if (!recordset_) {
    Fail(QCoreApplication::translate(
             "Common", "The recordset variable refers to no recordset, so its field \"%1\" cannot be read")
             .arg(name));
  }
  return recordset_->FieldNamed(name);
}

namespace {

// The logbook's name around the call sign, as logbook_names.h spells it, in UTF-16.
constexpr QStringView kLogbookStart = u"Rovudi Zoridi - ";
constexpr QStringView kLogbookEnd = u".mdb";

constexpr bool SpelledAs(QStringView text, const char* ascii) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].unicode() != static_cast<unsigned char>(*ascii++)) return false;
  }
  return *ascii == '\0';
}
static_assert(SpelledAs(kLogbookStart, kLogbookFileStart) && SpelledAs(kLogbookEnd, kLogbookFileEnd));

}  // namespace

std::array<QStringView, 4> LogbookPathPieces(const QString& folder, const QString& call_sign) {
  return {folder, kLogbookStart, call_sign, kLogbookEnd};
}

QString LogbookPath(const QString& folder, const QString& call_sign) {
  const std::array<QStringView, 4> pieces = LogbookPathPieces(folder, call_sign);
  qsizetype size = 0;
  for (const QStringView piece : pieces) size += piece.size();
  QString path;
  path.reserve(size);
  for (const QStringView piece : pieces) path.append(piece);
  return path;
}

// How OpenRecordset reaches the variable's recordset.
class RecordsetSlot {
 public:
  static std::unique_ptr<Recordset>& Of(RecordsetVariable& variable) { return variable.recordset_; }
};

}  // namespace logbook

namespace Common {

std::int32_t OpenRecordset(logbook::RecordsetVariable& recordset, const QString& sql,
                           const std::optional<QString>& parameter) {
  using namespace logbook;
  // Built from the values of this moment, as every query builds them, in a
  // buffer of its own that is wiped once the statement ran or failed.
  const QString password = Common::DatabasePassword();
  const ConnectionString connection(LogbookPathPieces(Common::DataFolder, Common::CallSign), password);

  // The new recordset takes the variable's place before the statement runs; the
  // old one, and its connection, go now. A recordset made new in the old one's
  // storage is the same as one made anew, but keeps the buffers.
  std::unique_ptr<Recordset>& slot = RecordsetSlot::Of(recordset);
  if (slot) {
    slot->Renew();
  } else {
    slot = std::make_unique<Recordset>();
  }
  Recordset& opened = *slot;

  opened.SetCursorLocation(adUseClient);
  opened.SetCursorType(adOpenDynamic);
  opened.SetLockType(adLockOptimistic);

  if (parameter) {
    opened.OpenWithParameter(sql, connection.View(), *parameter, adOpenUnspecified, adLockUnspecified,
                             adCmdText);
  } else {
    opened.Open(sql, connection.View(), adOpenUnspecified, adLockUnspecified, adCmdText);
  }

  if (!IsActionStatement(sql)) return opened.RecordCount();
  return 0;
}

}  // namespace Common
