// SPDX-License-Identifier: GPL-3.0-or-later
// A logbook on a read-only file system (a locked card, a read-only share): the
// run ends with a message that says so in words a user can act on, both where
// the logbook's attributes need a reset and where only the extract cannot be
// written. The earlier extract stays.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"
#include "ui_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ReadOnlyPlaces, TheMessageNamesTheReadOnlyFileSystem) {
  const struct {
    const char* case_name;
    mode_t logbook_mode;
    const char* message_end;
  } cases[] = {
      {"a read-only logbook", 0444,
       "\": it is on a read-only file system; copy the logbook to a folder you can write to"},
      {"a writable logbook", 0644, "\" is on a read-only file system"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.case_name);
    test_support::TempDir dir;
    test_support::SmallFileSystem card(dir / "card", 1024);
    if (!card.Mounted()) GTEST_SKIP() << "mounting a file system needs root";
    const fs::path logbook = ui_test::WriteLogbook(dir / "card", "QZ7AB", "fixture8", {{1, 11, 0, 0, 0, 0}},
                                                   {{11, "K1ABC", {45000}}});
    ::chmod(logbook.c_str(), c.logbook_mode);
    std::ofstream(dir / "card" / "Varlo Pemdu.txt") << "earlier\r\n";
    ASSERT_TRUE(card.MakeReadOnly());

    ui_test::Harness h;
    h.dialog->answers = {QString::fromStdString(logbook.string())};
    h.store->status = ui::PasswordStore::Status::Found;
    h.store->password = QStringLiteral("fixture8");
    EXPECT_EQ(h.window->DeliverLoad(), 1);
    ASSERT_EQ(h.messages->shown.size(), 1);
    const std::string message = h.messages->shown[0].toStdString();
    EXPECT_TRUE(message.ends_with(c.message_end)) << message;
    EXPECT_NE(message.find((dir / "card").string()), std::string::npos) << message;
    EXPECT_EQ(test_support::read_file(dir / "card" / "Varlo Pemdu.txt"), "earlier\r\n");
  }
}

}  // namespace
