// The database password setting in the desktop's keyring (the Secret Service,
// through QtKeychain). The password is never written to a plain file, a log or
// the screen: QtKeychain's insecure fallback stays off. PasswordStore is the
// seam that tests answer.
#pragma once

#include <QString>

namespace ui {

// To be called before the application object exists. With no D-Bus session to
// reach, D-Bus is pointed at none, so that neither the keyring nor Qt itself
// (accessibility, desktop portals) launches a session, and a keyring with it,
// that would outlive the program. The keyring then counts as absent.
void KeepDBusFromLaunchingASession();

class PasswordStore {
 public:
  enum class Status { Found, NotFound, Unavailable };
  struct ReadResult {
    Status status = Status::Unavailable;
    QString password;  // only with Found
  };

  virtual ~PasswordStore() = default;
  virtual ReadResult Read() = 0;
  // True when the keyring has kept the password.
  virtual bool Write(const QString& password) = 0;
  // Removes the stored password, if any; a keyring that is not there is no failure.
  virtual void Remove() = 0;
};

class KeychainPasswordStore : public PasswordStore {
 public:
  // `service` names the program's entry in the keyring; tests give their own.
  explicit KeychainPasswordStore(QString service = QStringLiteral("varlo-pemdu"));
  ReadResult Read() override;
  bool Write(const QString& password) override;
  void Remove() override;

 private:
  QString service_;
};

}  // namespace ui
