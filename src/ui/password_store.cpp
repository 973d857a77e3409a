// SPDX-License-Identifier: GPL-3.0-or-later
// QtKeychain's jobs are asynchronous; each one is waited for in a local event
// loop. User input goes on meanwhile (the window turns File > Open off), so that
// the window can be closed while the keyring waits to be unlocked, which ends
// the wait.
// Without a D-Bus session the keyring counts as absent, and no job is started.
#include "ui/password_store.h"

#include <qt6keychain/keychain.h>
#include <sys/stat.h>

#include <QEventLoop>

namespace ui {
namespace {

// The one entry of earlier versions, for whichever logbook was opened. A
// logbook's own key is its path, which always begins with "/".
const QString kSharedKey = QStringLiteral("database-password");

// Whether a D-Bus session is there to be reached: an address in the environment,
// or the user's bus in the runtime folder. Without either, D-Bus would launch a
// session of its own, and with it a keyring that asks for a new keyring's
// password and outlives the program.
constexpr char kNoSessionBus[] = "unix:path=/dev/null/no-session-bus";

bool SessionBusKnown() {
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address.isEmpty()) return address != kNoSessionBus;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat status {};
  return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &status) == 0 &&
         S_ISSOCK(status.st_mode);
}

}  // namespace

void KeepDBusFromLaunchingASession() {
  // An address that cannot be reached: D-Bus then fails at once instead of
  // launching a session.
  if (!SessionBusKnown()) qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

KeychainPasswordStore::KeychainPasswordStore(QString service) : service_(std::move(service)) {}

bool KeychainPasswordStore::RunToEnd(QKeychain::Job& job, const QString& key) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(key);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  abandoned_ = false;
  job.start();
  if (!finished) {
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  return finished && !abandoned_;
}

void KeychainPasswordStore::Abandon() {
  if (waiting_ == nullptr) return;
  abandoned_ = true;
  waiting_->quit();
}

PasswordStore::ReadResult KeychainPasswordStore::Read(const QString& logbook_path) {
  if (!SessionBusKnown()) return {Status::Unavailable, {}};
  const ReadResult own = ReadKey(logbook_path);
  if (own.status != Status::NotFound) return own;
  const ReadResult shared = ReadKey(kSharedKey);
  // Moved once: the shared entry goes only when this logbook's own is kept.
  if (shared.status == Status::Found && WriteKey(logbook_path, shared.password)) RemoveKey(kSharedKey);
  return shared;
}

PasswordStore::ReadResult KeychainPasswordStore::ReadKey(const QString& key) {
  QKeychain::ReadPasswordJob job(service_);
  if (!RunToEnd(job, key)) return {Status::Abandoned, {}};
  switch (job.error()) {
    case QKeychain::NoError:
      return {Status::Found, job.textData()};
    case QKeychain::EntryNotFound:
      return {Status::NotFound, {}};
    default:
      return {Status::Unavailable, {}};
  }
}

bool KeychainPasswordStore::Write(const QString& logbook_path, const QString& password) {
  return SessionBusKnown() && WriteKey(logbook_path, password);
}

bool KeychainPasswordStore::WriteKey(const QString& key, const QString& password) {
  QKeychain::WritePasswordJob job(service_);
  job.setTextData(password);
  return RunToEnd(job, key) && job.error() == QKeychain::NoError;
}

void KeychainPasswordStore::Remove(const QString& logbook_path) {
  if (SessionBusKnown()) RemoveKey(logbook_path);
}

void KeychainPasswordStore::RemoveKey(const QString& key) {
  QKeychain::DeletePasswordJob job(service_);
  (void)RunToEnd(job, key);
}

}  // namespace ui
