// SPDX-License-Identifier: GPL-3.0-or-later
// Where the run's database password comes from, over real logbooks: a logbook
// without a password asks nothing; a password from the keyring that the logbook
// refuses goes from the keyring and the prompt asks once; a typed password that
// is refused, or a cancelled prompt, ends the run. No extract is written then.
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <fstream>
#include <optional>

#include "test_support.h"
#include "ui_test_support.h"

namespace {

namespace fs = std::filesystem;
using Status = ui::PasswordStore::Status;

TEST(PasswordForRun, ComesFromTheHeaderTheKeyringOrOnePrompt) {
  const struct {
    const char* case_name;
    const char* logbook_password;
    std::optional<const char*> stored;  // nullopt: the keyring holds none
    std::optional<const char*> typed;   // nullopt: the prompt is cancelled
    int status;
    int asked;
    QStringList kept;  // in the keyring after the run
  } cases[] = {
      {"no password in the header", "", std::nullopt, "anything", 0, 0, {}},
      {"no password in the header, one stored", "", "stored12", "anything", 0, 0, {"stored12"}},
      {"stored password refused, the typed one opens",
       "fixture8",
       "wrongpw1",
       "fixture8",
       0,
       1,
       {"fixture8"}},
      {"stored password refused, the typed one too", "fixture8", "wrongpw1", "wrongpw2", 1, 1, {}},
      {"stored password refused, the prompt cancelled", "fixture8", "wrongpw1", std::nullopt, 1, 1, {}},
      {"typed password refused", "fixture8", std::nullopt, "wrongpw2", 1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.case_name);
    test_support::TempDir root;
    const fs::path logbook = ui_test::WriteLogbook(root.path(), "QZ7AB", c.logbook_password,
                                                   {{1, 11, 0, 0, 0, 0}}, {{11, "K1ABC", {45000}}});
    std::ofstream(root / "Varlo Pemdu.txt") << "earlier\r\n";
    ui_test::Harness h;
    h.dialog->answers = {QString::fromStdString(logbook.string())};
    if (c.stored) {
      h.store->status = Status::Found;
      h.store->password = QString::fromUtf8(*c.stored);
    }
    h.prompt->cancel = !c.typed;
    if (c.typed) h.prompt->answer = QString::fromUtf8(*c.typed);

    EXPECT_EQ(h.window->DeliverLoad(), c.status) << h.messages->shown.join(u'|').toStdString();
    EXPECT_EQ(h.prompt->asked, c.asked);
    // A prompt after a refused stored password says so.
    for (const ui::PasswordPrompt::Why why : h.prompt->why) {
      EXPECT_EQ(why, c.stored ? ui::PasswordPrompt::Why::StoredRefused : ui::PasswordPrompt::Why::NoneStored);
    }
    // The keyring is asked about this logbook only.
    for (const QString& asked_for : h.store->logbooks)
      EXPECT_EQ(asked_for, QString::fromStdString(logbook.string()));
    EXPECT_EQ(h.store->status == Status::Found ? QStringList{h.store->password} : QStringList{}, c.kept);
    const std::string extract = test_support::read_file(root / "Varlo Pemdu.txt");
    if (c.status == 0) {
      EXPECT_NE(extract.find("\r\n1,K1ABC,"), std::string::npos) << extract;
      EXPECT_TRUE(h.messages->shown.isEmpty()) << h.messages->shown.join(u'|').toStdString();
    } else {
      EXPECT_EQ(extract, "earlier\r\n");
      ASSERT_EQ(h.messages->shown.size(), 1);
      EXPECT_TRUE(h.messages->shown[0].contains(QStringLiteral("Rovudi Zoridi - QZ7AB.mdb")))
          << h.messages->shown[0].toStdString();
    }
  }
}

}  // namespace
