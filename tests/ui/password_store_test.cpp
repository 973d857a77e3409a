// SPDX-License-Identifier: GPL-3.0-or-later
// The password setting on a desktop without any keyring: the prompt asks at
// every run and nothing is kept anywhere.
#include <gtest/gtest.h>

#include "ui/password_setting.h"
#include "ui_test_support.h"

namespace {

TEST(PasswordWithoutKeyring, PromptAsksEveryRunAndNothingIsKept) {
  // No session bus to reach, and no display to start one from.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varlo-pemdu-test-bus");
  qunsetenv("DISPLAY");
  ui_test::App();
  ui::KeychainPasswordStore store(QStringLiteral("varlo-pemdu-test-no-keyring"));
  ui_test::FakePrompt prompt;
  prompt.answer = QStringLiteral("s3cret99");
  ui::PasswordSetting setting(store, prompt);

  const QString logbook = QStringLiteral("/logs/Rovudi Zoridi - QZ7AB.mdb");
  EXPECT_EQ(store.Read(logbook).status, ui::PasswordStore::Status::Unavailable);
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("s3cret99"));
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("s3cret99"));
  EXPECT_EQ(prompt.asked, 2);
  EXPECT_FALSE(store.Write(logbook, QStringLiteral("s3cret99")));
  setting.Forget(logbook);  // no keyring: nothing to remove, and no failure
}

TEST(PasswordWithoutKeyring, CancelledPromptGivesNoPassword) {
  ui_test::FakePasswordStore store;
  ui_test::FakePrompt prompt;
  prompt.cancel = true;
  ui::PasswordSetting setting(store, prompt);
  EXPECT_EQ(setting.Obtain(QStringLiteral("/logs/x.mdb")), std::nullopt);
  EXPECT_TRUE(store.written.isEmpty());
}

}  // namespace
