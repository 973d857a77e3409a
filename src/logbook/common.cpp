// SPDX-License-Identifier: GPL-3.0-or-later
// The module Common: the globals of the run and OpenRecordset, the one query
// helper. Each call builds the logbook's path and connection string from the
// values of that moment and opens a recordset, with a connection of its own, in
// place of the caller's old one.
#include "logbook/logbook_db.h"

#include <QCoreApplication>

#include "logbook/connection.h"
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
  // starts with it. All three tests are made, whatever the first one found.
  const bool insert = sql.startsWith(u"INSERT", Qt::CaseInsensitive);
  const bool remove = sql.startsWith(u"DELETE", Qt::CaseInsensitive);
  const bool update = sql.startsWith(u"UPDATE", Qt::CaseInsensitive);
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

QString LogbookPath(const QString& folder, const QString& call_sign) {
  // Not constexpr: under -fsanitize=undefined gcc cannot fold the constructor's null test.
  const QLatin1StringView kStart(kLogbookFileStart);
  const QLatin1StringView kEnd(kLogbookFileEnd);
  QString path;
  path.reserve(folder.size() + kStart.size() + call_sign.size() + kEnd.size());
  path.append(folder).append(kStart).append(call_sign).append(kEnd);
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
  // Built from the values of this moment, as every query builds them; it holds
  // the password, so it is wiped once the statement ran or failed.
  QString connection =
      BuildConnectionString(LogbookPath(Common::DataFolder, Common::CallSign), Common::DatabasePassword());
  const WipedOnExit wiped(connection);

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
    opened.OpenWithParameter(sql, connection, *parameter, adOpenUnspecified, adLockUnspecified, adCmdText);
  } else {
    opened.Open(sql, connection, adOpenUnspecified, adLockUnspecified, adCmdText);
  }

  if (!IsActionStatement(sql)) return opened.RecordCount();
  return 0;
}

}  // namespace Common
