// SPDX-License-Identifier: GPL-3.0-or-later
// While the keyring waits to be unlocked (here: a Secret Service that never
// answers), closing the window ends the run as a cancelled prompt does, at once.
// Runs inside with_silent_keyring.sh's private D-Bus session.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>

#include "test_support.h"
#include "ui/password_store.h"
#include "ui_test_support.h"

namespace {

TEST(KeyringWait, ClosingTheWindowEndsTheRunAsACancelledPrompt) {
  ui_test::App();
  test_support::TempDir root;
  const auto logbook = ui_test::WriteLogbook(root.path(), "QZ7AB", "fixture8", {}, {});
  ui::Platform platform;
  auto dialog = std::make_unique<ui_test::FakeDialog>();
  auto messages = std::make_unique<ui_test::FakeMessageBox>();
  auto prompt = std::make_unique<ui_test::FakePrompt>();
  dialog->answers = {QString::fromStdString(logbook.string())};
  ui_test::FakeMessageBox* shown = messages.get();
  ui_test::FakePrompt* asked = prompt.get();
  platform.dlgCommonDialog = std::move(dialog);
  platform.message_box = std::move(messages);
  platform.password_prompt = std::move(prompt);
  platform.password_store = std::make_unique<ui::KeychainPasswordStore>(QStringLiteral("varlo-pemdu-test"));
  ui::frmMain window(std::move(platform));

  QTimer::singleShot(500, &window, [&window] { window.close(); });
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_EQ(window.DeliverLoad(), 1);
  EXPECT_LT(elapsed.elapsed(), 5000) << "the run waited for the keyring after the window closed";
  EXPECT_EQ(asked->asked, 0);
  ASSERT_EQ(shown->shown.size(), 1);
  EXPECT_TRUE(shown->shown[0].startsWith(QStringLiteral("No database password was given")))
      << shown->shown[0].toStdString();
  EXPECT_FALSE(std::filesystem::exists(root / "Varlo Pemdu.txt"));
}

}  // namespace
