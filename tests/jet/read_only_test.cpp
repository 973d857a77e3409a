// SPDX-License-Identifier: GPL-3.0-or-later
// The engine only reads: a database in a read-only file opens and answers, and
// afterwards the folder holds the same file with the same bytes and nothing else
// (no lock file).
#include <gtest/gtest.h>

#include <filesystem>

#include "jet/database.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ReadOnly, QueriesLeaveTheFileAndItsFolderUntouched) {
  test_support::TempDir directory;
  const fs::path file = directory / "logbook.mdb";
  fs::copy_file(test_support::sample("mdbreader-V2000-with-password.mdb"), file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = test_support::read_file(file);
  const auto modified = fs::last_write_time(file);
  {
    jet::Database database = jet::Database::open(file, u"password");
    EXPECT_EQ(database.execute(u"SELECT * FROM Table1").rows.size(), 3u);
    EXPECT_EQ(database.execute(u"SELECT * FROM Table1 WHERE ID = ?", u"2").rows.size(), 1u);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory.path())) ++entries;
    EXPECT_EQ(entries, 1u) << "something was created beside the database while it was open";
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory.path())) ++entries;
  EXPECT_EQ(entries, 1u);
  EXPECT_EQ(test_support::read_file(file), before);
  EXPECT_EQ(fs::last_write_time(file), modified);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
