// QtKeychain's jobs are asynchronous; each one is waited for in a local event
// loop that leaves user input queued, so no menu or close can run meanwhile.
// Without a D-Bus session the jobs fail fast and the keyring counts as absent.
#include "ui/password_store.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>

namespace ui {
namespace {

const QString kKey = QStringLiteral("database-password");

void RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(kKey);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  job.start();
  if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

KeychainPasswordStore::KeychainPasswordStore(QString service) : service_(std::move(service)) {}

PasswordStore::ReadResult KeychainPasswordStore::Read() {
  QKeychain::ReadPasswordJob job(service_);
  RunToEnd(job);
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
  QKeychain::WritePasswordJob job(service_);
  job.setTextData(password);
  RunToEnd(job);
  return job.error() == QKeychain::NoError;
}

void KeychainPasswordStore::Remove() {
  QKeychain::DeletePasswordJob job(service_);
  RunToEnd(job);
}

}  // namespace ui
