// SPDX-License-Identifier: GPL-3.0-or-later
// A database's identity tells two opens of one unchanged file apart from opens
// of a file replaced or rewritten in between, which is what a run that opens its
// logbook for every query relies on to notice a change.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "jet/database.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

jet::FileIdentity identity_of(const fs::path& file) {
  return jet::Database::open(file, u"password").identity();
}

TEST(FileIdentity, SameForAnUnchangedFileAndDifferentAfterEachKindOfChange) {
  test_support::TempDir directory;
  const fs::path file = directory / "logbook.mdb";
  const fs::path sample = test_support::sample("mdbreader-V2000-with-password.mdb");
  fs::copy_file(sample, file);
  const jet::FileIdentity first = identity_of(file);
  EXPECT_EQ(identity_of(file), first);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(first.inode, status.st_ino);
  EXPECT_EQ(first.size, fs::file_size(file));

  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"replaced by a copy with the same bytes and times",
       [&] {
         fs::copy_file(sample, directory / "copy.mdb");
         fs::last_write_time(directory / "copy.mdb", fs::last_write_time(file));
         fs::rename(directory / "copy.mdb", file);
       }},
      {"modification time changed",
       [&] { fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1)); }},
      {"grown by a page", [&] { fs::resize_file(file, fs::file_size(file) + 4096); }},
  };
  jet::FileIdentity before = first;
  for (const auto& change : changes) {
    change.make();
    const jet::FileIdentity after = identity_of(file);
    EXPECT_NE(after, before) << change.change;
    before = after;
  }
}

}  // namespace
