// The password setting against a real Secret Service: run only inside the
// private D-Bus session with an unlocked gnome-keyring that with_keyring.sh
// starts.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ui/password_setting.h"
#include "ui/password_store.h"
#include "ui_test_support.h"

namespace {

TEST(PasswordInKeyring, TypedPasswordIsKeptUntilTheLogbookRefusesIt) {
  ui_test::App();
  ui::KeychainPasswordStore store(QStringLiteral("varlo-pemdu-test"));
  ui_test::FakePrompt prompt;
  prompt.answer = QStringLiteral("k3yring8");
  ui::PasswordSetting setting(store, prompt);
  const QString logbook = QStringLiteral("/logs/Rovudi Zoridi - QZ7AB.mdb");

  ASSERT_EQ(store.Read().status, ui::PasswordStore::Status::NotFound) << "no keyring reachable?";
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("k3yring8"));
  EXPECT_EQ(prompt.asked, 1);

  const ui::PasswordStore::ReadResult kept = store.Read();
  EXPECT_EQ(kept.status, ui::PasswordStore::Status::Found);
  EXPECT_EQ(kept.password, QStringLiteral("k3yring8"));

  // The next run takes it from the keyring without asking.
  prompt.answer = QStringLiteral("other");
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("k3yring8"));
  EXPECT_EQ(prompt.asked, 1);

  // Refused: it is removed, and the run after asks again.
  setting.Forget();
  EXPECT_EQ(store.Read().status, ui::PasswordStore::Status::NotFound);
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("other"));
  EXPECT_EQ(prompt.asked, 2);
  setting.Forget();
}

}  // namespace
