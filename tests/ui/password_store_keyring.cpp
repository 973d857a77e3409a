// SPDX-License-Identifier: GPL-3.0-or-later
// The password setting against a real Secret Service: run only inside the
// private D-Bus session with an unlocked gnome-keyring that with_keyring.sh
// starts.
#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <filesystem>
#include <string>

#include "test_support.h"
#include "ui/password_setting.h"
#include "ui/password_store.h"
#include "ui_test_support.h"

namespace {

namespace fs = std::filesystem;
using Status = ui::PasswordStore::Status;
const QString kService = QStringLiteral("varlo-pemdu-test");

TEST(PasswordInKeyring, TypedPasswordIsKeptUntilTheLogbookRefusesIt) {
  ui_test::App();
  ui::KeychainPasswordStore store(kService);
  ui_test::FakePrompt prompt;
  prompt.answer = QStringLiteral("k3yring8");
  ui::PasswordSetting setting(store, prompt);
  const QString logbook = QStringLiteral("/logs/Rovudi Zoridi - QZ7AB.mdb");

  ASSERT_EQ(store.Read(logbook).status, Status::NotFound) << "no keyring reachable?";
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("k3yring8"));
  EXPECT_EQ(prompt.asked, 1);

  const ui::PasswordStore::ReadResult kept = store.Read(logbook);
  EXPECT_EQ(kept.status, Status::Found);
  EXPECT_EQ(kept.password, QStringLiteral("k3yring8"));

  // The next run takes it from the keyring without asking.
  prompt.answer = QStringLiteral("other");
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("k3yring8"));
  EXPECT_EQ(prompt.asked, 1);

  // Refused: it is removed, and the run after asks again.
  setting.Forget(logbook);
  EXPECT_EQ(store.Read(logbook).status, Status::NotFound);
  EXPECT_EQ(setting.Obtain(logbook), QStringLiteral("other"));
  EXPECT_EQ(prompt.asked, 2);
  setting.Forget(logbook);
}

// Writes the one entry that earlier versions kept for every logbook.
void WriteSharedEntry(const QString& password) {
  QKeychain::WritePasswordJob job(kService);
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.setKey(QStringLiteral("database-password"));
  job.setTextData(password);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  ASSERT_EQ(job.error(), QKeychain::NoError) << job.errorString().toStdString();
}

TEST(PasswordInKeyring, TheEntryOfEarlierVersionsMovesToTheFirstLogbookThatAsks) {
  ui_test::App();
  ui::KeychainPasswordStore store(kService);
  const QString first = QStringLiteral("/logs/Rovudi Zoridi - QZ7AB.mdb");
  const QString second = QStringLiteral("/logs/Rovudi Zoridi - QZ7CD.mdb");
  WriteSharedEntry(QStringLiteral("earlier1"));

  const ui::PasswordStore::ReadResult found = store.Read(first);
  EXPECT_EQ(found.status, Status::Found);
  EXPECT_EQ(found.password, QStringLiteral("earlier1"));
  // Moved: the first logbook keeps it, and it is no other logbook's.
  EXPECT_EQ(store.Read(second).status, Status::NotFound);
  store.Remove(first);
  EXPECT_EQ(store.Read(first).status, Status::NotFound);
}

// Whole runs, one logbook after the other, with the real keyring: each logbook
// keeps its own password, so the second round asks for none.
TEST(PasswordInKeyring, TwoLogbooksKeepTwoPasswords) {
  ui_test::App();
  test_support::TempDir root;
  const struct {
    const char* call;
    const char* password;
  } logbooks[] = {{"QZ7AB", "first111"}, {"QZ7CD", "second22"}};
  std::vector<fs::path> paths;
  for (const auto& logbook : logbooks) {
    const fs::path folder = root / logbook.call;
    fs::create_directories(folder);
    paths.push_back(ui_test::WriteLogbook(folder, logbook.call, logbook.password, {{1, 11, 0, 0, 0, 0}},
                                          {{11, "K1ABC", {45000}}}));
  }
  for (int round = 1; round <= 2; ++round) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(round) + ", " + logbooks[i].call);
      fs::remove(paths[i].parent_path() / "Varlo Pemdu.txt");
      ui::Platform platform;
      auto dialog = std::make_unique<ui_test::FakeDialog>();
      auto messages = std::make_unique<ui_test::FakeMessageBox>();
      auto prompt = std::make_unique<ui_test::FakePrompt>();
      dialog->answers = {QString::fromStdString(paths[i].string())};
      prompt->answer = QString::fromLatin1(logbooks[i].password);
      const ui_test::FakePrompt* asked = prompt.get();
      const ui_test::FakeMessageBox* shown = messages.get();
      platform.dlgCommonDialog = std::move(dialog);
      platform.message_box = std::move(messages);
      platform.password_prompt = std::move(prompt);
      platform.password_store = std::make_unique<ui::KeychainPasswordStore>(kService);
      ui::frmMain window(std::move(platform));

      EXPECT_EQ(window.DeliverLoad(), 0) << shown->shown.join(u'|').toStdString();
      EXPECT_EQ(asked->asked, round == 1 ? 1 : 0);
      EXPECT_TRUE(fs::exists(paths[i].parent_path() / "Varlo Pemdu.txt"));
    }
  }
  ui::KeychainPasswordStore store(kService);
  for (const fs::path& path : paths) store.Remove(QString::fromStdString(path.string()));
}

}  // namespace
