// SPDX-License-Identifier: GPL-3.0-or-later
// The database password setting in the desktop's keyring (the Secret Service,
// through QtKeychain), one password per logbook, keyed by the logbook's path.
// The password is never written to a plain file, a log or the screen:
// QtKeychain's insecure fallback stays off. PasswordStore is the seam that
// tests answer.
#pragma once

#include <QString>

class QEventLoop;
namespace QKeychain {
class Job;
}

namespace ui {

// To be called before the application object exists. With no D-Bus session to
// reach, D-Bus is pointed at none, so that neither the keyring nor Qt itself
// (accessibility, desktop portals) launches a session, and a keyring with it,
// that would outlive the program. The keyring then counts as absent.
void KeepDBusFromLaunchingASession();

class PasswordStore {
 public:
  // Abandoned: the wait for the keyring ended by Abandon().
  enum class Status { Found, NotFound, Unavailable, Abandoned };
  struct ReadResult {
    Status status = Status::Unavailable;
    QString password;  // only with Found
  };

  virtual ~PasswordStore() = default;
  // The password kept for the logbook at `logbook_path`.
  virtual ReadResult Read(const QString& logbook_path) = 0;
  // True when the keyring has kept the password.
  virtual bool Write(const QString& logbook_path, const QString& password) = 0;
  // Removes the logbook's stored password, if any; a keyring that is not there
  // is no failure.
  virtual void Remove(const QString& logbook_path) = 0;
  // Ends a wait for the keyring (which may be asking to be unlocked) at once;
  // the call waiting returns as if the keyring had not answered.
  virtual void Abandon() {}
};

class KeychainPasswordStore : public PasswordStore {
 public:
  // `service` names the program's entries in the keyring; tests give their own.
  explicit KeychainPasswordStore(QString service = QStringLiteral("varlo-pemdu"));
  // A logbook without an entry of its own takes the one entry that earlier
  // versions kept for every logbook, which moves to this logbook's key then.
  ReadResult Read(const QString& logbook_path) override;
  bool Write(const QString& logbook_path, const QString& password) override;
  void Remove(const QString& logbook_path) override;
  void Abandon() override;

 private:
  ReadResult ReadKey(const QString& key);
  bool WriteKey(const QString& key, const QString& password);
  void RemoveKey(const QString& key);
  // Waits for the job; false when it was abandoned.
  bool RunToEnd(QKeychain::Job& job, const QString& key);

  QString service_;
  QEventLoop* waiting_ = nullptr;
  bool abandoned_ = false;
};

}  // namespace ui
