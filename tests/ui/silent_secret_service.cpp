// SPDX-License-Identifier: GPL-3.0-or-later
// A Secret Service that takes every call and never answers, as a keyring does
// while it waits to be unlocked: it owns org.freedesktop.secrets on the session
// bus until it is killed. Prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <cstdio>

namespace {

class SilentObject : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }  // no reply
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  SilentObject object;
  if (!bus.registerVirtualObject(QStringLiteral("/"), &object, QDBusConnection::SubPath) ||
      !bus.registerService(QStringLiteral("org.freedesktop.secrets"))) {
    std::fprintf(stderr, "cannot own org.freedesktop.secrets\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
