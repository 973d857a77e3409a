// SPDX-License-Identifier: GPL-3.0-or-later
// The database password: a protected database opens with its exact password only;
// one without a password opens with any. Over the Access-made samples (passwords
// as their projects state them) and over writer-made files.
#include <gtest/gtest.h>

#include <string>

#include "jet/database.h"
#include "jet/text.h"
#include "jetwriter/jet_writer.h"
#include "test_support.h"

namespace {

// Databases are opened with right and wrong passwords, and the outcome is checked by reading
// tables or by catching jet::PasswordError. The first test runs a table of sample files and
// passwords, the second reads rows from a protected sample, and the third writes its own protected
// files and tries near misses on them. Wrong passwords differ from the right one in case, by one
// character more or less, or altogether.
enum class Expect { Opens, Refused };

struct PasswordCase {
  const char* file;
  std::u16string password;
  Expect expect;
};

TEST(Passwords, SamplesOpenWithTheirExactPasswordOnly) {
  const PasswordCase cases[] = {
      {"mdbreader-V2000-with-password.mdb", u"password", Expect::Opens},
      {"mdbreader-V2003-with-password.mdb", u"password", Expect::Opens},
      {"jettoobjects-password-database.mdb", u"abcd1234", Expect::Opens},
      {"mdbreader-V2000-with-password.mdb", u"Password", Expect::Refused},
      {"mdbreader-V2003-with-password.mdb", u"PASSWORD", Expect::Refused},
      {"jettoobjects-password-database.mdb", u"abcd123", Expect::Refused},
      {"jettoobjects-password-database.mdb", u"abcd12345", Expect::Refused},
      {"mdbreader-V2000-with-password.mdb", u"", Expect::Refused},
      {"mdbreader-V2000-with-password.mdb", u"wrong", Expect::Refused},
      {"mdbreader-V2000-no-password.mdb", u"", Expect::Opens},
      {"mdbreader-V2000-no-password.mdb", u"password", Expect::Opens},
      {"mdbreader-V2003-no-password.mdb", u"anything at all", Expect::Opens},
      {"jettoobjects-database.mdb", u"abcd1234", Expect::Opens},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " with \"" + jet::to_utf8(c.password) + "\"");
    // The expected answer of has_password comes from the file name: it must contain "password" but
    // not "no-password". So "jettoobjects-database.mdb" counts as unprotected, and a sample added
    // to the table has to follow this naming.
    const auto path = test_support::sample(c.file);
    // The header alone tells whether there is a password to ask for.
    EXPECT_EQ(jet::Database::has_password(jet::NativeFileName{path.string()}),
              std::string(c.file).find("no-password") == std::string::npos &&
                  std::string(c.file).find("password") != std::string::npos);
    if (c.expect == Expect::Opens) {
      jet::Database database = jet::Database::open(path, c.password);
      EXPECT_FALSE(database.user_tables().empty());
      continue;
    }
    // Just PasswordError is caught, so an exception of an unrelated type leaves the test body and
    // fails the test. ADD_FAILURE is not fatal, so the remaining cases still run.
    try {
      jet::Database::open(path, c.password);
      ADD_FAILURE() << "opened";
    } catch (const jet::PasswordError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find("password"), std::string::npos) << message;
    }
  }
}

TEST(Passwords, ProtectedSampleReadsItsRowsWithThePassword) {
  jet::Database database =
      jet::Database::open(test_support::sample("mdbreader-V2000-with-password.mdb"), u"password");
  EXPECT_TRUE(database.header().has_password);
  EXPECT_EQ(database.execute(u"SELECT * FROM Table1").rows.size(), 3u);
}

// Writer-made files: the characters and lengths the sample passwords lack.
TEST(Passwords, WrittenPasswordsOfEveryShape) {
  test_support::TempDir directory;
  // The literal is split after \xA9 because a hex escape takes in all hex digits that follow, and
  // the "c" of "cret" is one. The last password is exactly 20 characters long.
  for (const std::string password : {"a", "k3yw0rds",
                                     "S\xC3\xA9"
                                     "cret-pw",
                                     "twenty-characters-xy"}) {
    SCOPED_TRACE(password);
    jetwriter::Description description;
    description.password = password;
    description.tables.push_back(
        {"T", {{"ID", jetwriter::Type::LongInteger}}, {}, {{std::int64_t{1}}}, {}, 0});
    // All passes write to this same path, so each file takes the place of the one before.
    const auto path = directory / "protected.mdb";
    jetwriter::write_database(description, path);
    const std::u16string right = jet::from_utf8(password);
    EXPECT_EQ(jet::Database::open(path, right).execute(u"SELECT ID FROM T").rows.size(), 1u);
    EXPECT_THROW(jet::Database::open(path, u""), jet::PasswordError);
    // For the 20-character password this tries 21 characters, which must be refused and not cut
    // down to the right 20.
    EXPECT_THROW(jet::Database::open(path, right + u"x"), jet::PasswordError);
    // For "a" this leaves the empty password.
    EXPECT_THROW(jet::Database::open(path, right.substr(0, right.size() - 1)), jet::PasswordError);
  }
}

}  // namespace
