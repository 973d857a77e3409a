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

const QString kKey = QStringLiteral("database-password");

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

bool KeychainPasswordStore::RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(kKey);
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

PasswordStore::ReadResult KeychainPasswordStore::Read() {
  if (!SessionBusKnown()) return {Status::Unavailable, {}};
  QKeychain::ReadPasswordJob job(service_);
  if (!RunToEnd(job)) return {Status::Abandoned, {}};
  switch (job.error()) {
    case QKeychain::NoError:
      return {Status::Found, job.textData()};
    case QKeychain::EntryNotFound:
      return {Status::NotFound, {}};
    default:
      return {Status::Unavailable, {}};
  }
}

bool KeychainPasswordStore::Write(const QString& password) {
  if (!SessionBusKnown()) return false;
  QKeychain::WritePasswordJob job(service_);
  job.setTextData(password);
  return RunToEnd(job) && job.error() == QKeychain::NoError;
}

void KeychainPasswordStore::Remove() {
  if (!SessionBusKnown()) return;
  QKeychain::DeletePasswordJob job(service_);
  (void)RunToEnd(job);
}

}  // namespace ui
