// SPDX-License-Identifier: GPL-3.0-or-later
// The header page: the database password, masked as Jet 4 masks it, must unmask
// to the given one (read by mdb-reader, and by unmasking the page here with the
// RC4 keystream and the creation-date mask); no password is stored as none.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "jetwriter/jet_writer.h"
#include "test_support.h"

namespace {

using namespace jetwriter;

// Bytes 0x18..0x97 of page 0, unmasked with RC4 under the key C7 DA 39 6B.
std::string unmasked_header(const std::string& file_bytes) {
  std::string region = file_bytes.substr(0x18, 128);
  const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
  std::array<std::uint8_t, 256> s{};
  for (int i = 0; i < 256; ++i) s[i] = static_cast<std::uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) % 256;
    std::swap(s[i], s[j]);
  }
  for (std::size_t n = 0, i = 0, j = 0; n < region.size(); ++n) {
    i = (i + 1) % 256;
    j = (j + s[i]) % 256;
    std::swap(s[i], s[j]);
    region[n] = static_cast<char>(region[n] ^ s[(s[i] + s[j]) % 256]);
  }
  return region;  // offset 0 here is 0x18 in the page
}

// The password as Jet 4 stores it: 40 bytes at 0x42, XORed with the whole day
// count of the creation date (0x72) as a little-endian 32-bit integer; UTF-16LE
// up to the first U+0000.
std::u16string stored_password(const std::string& file_bytes, double* creation_date) {
  const std::string header = unmasked_header(file_bytes);
  double created;
  std::memcpy(&created, header.data() + (0x72 - 0x18), sizeof created);
  if (creation_date) *creation_date = created;
  const auto days = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(created)));
  std::u16string password;
  for (int i = 0; i < 40; i += 2) {
    const auto low = static_cast<std::uint8_t>(header[0x42 - 0x18 + i]) ^ ((days >> (8 * (i % 4))) & 0xFF);
    const auto high =
        static_cast<std::uint8_t>(header[0x42 - 0x18 + i + 1]) ^ ((days >> (8 * ((i + 1) % 4))) & 0xFF);
    const char16_t unit = static_cast<char16_t>(low | (high << 8));
    if (unit == 0) break;
    password.push_back(unit);
  }
  return password;
}

Description one_table(const std::string& password, DateTime created) {
  Description description;
  description.password = password;
  description.creation_date = created;
  description.tables.push_back({"T", {{"K", Type::LongInteger}}, {}, {{std::int64_t{1}}}, {}, 0});
  return description;
}

struct PasswordCase {
  std::string password;
  std::u16string utf16;
};

TEST(HeaderPassword, StoredPasswordUnmasksToTheGivenOne) {
  const std::vector<PasswordCase> passwords = {
      {"a", u"a"},
      {"k3v9x2ma", u"k3v9x2ma"},
      {"Sécret-pw", u"Sécret-pw"},
      {"Пароль中", u"Пароль中"},
      {"abcdefghij0123456789", u"abcdefghij0123456789"},  // the longest Access allows
  };
  const std::vector<DateTime> dates = {date_time(2022, 1, 7, 16, 20, 28), date_time(1999, 3, 4, 5, 6, 7)};
  test_support::TempDir dir;
  for (const auto& date : dates) {
    for (const auto& c : passwords) {
      SCOPED_TRACE(c.password + " created " + std::to_string(date.days));
      const auto file = dir / "p.mdb";
      write_database(one_table(c.password, date), file);
      const std::string bytes = test_support::read_file(file);
      double created = 0;
      EXPECT_EQ(stored_password(bytes, &created), c.utf16);
      EXPECT_DOUBLE_EQ(created, date.days);
      const std::string header = unmasked_header(bytes);
      EXPECT_EQ(header.substr(0x3C - 0x18, 6), std::string("\xE4\x04\0\0\0\0", 6))
          << "code page 1252, no page key";
      const auto dump = test_support::mdb_reader_dump(file);
      EXPECT_EQ(dump["password"], c.password);
    }
  }
}

TEST(HeaderPassword, NoPasswordStoresTheBareDateMask) {
  const DateTime created = date_time(2022, 1, 7, 16, 20, 28);
  test_support::TempDir dir;
  const auto file = dir / "none.mdb";
  write_database(one_table("", created), file);
  const std::string bytes = test_support::read_file(file);
  EXPECT_EQ(stored_password(bytes, nullptr), u"");
  // Forty zero bytes through the day mask: the day count, over and over.
  const std::string header = unmasked_header(bytes);
  const auto days = static_cast<std::uint32_t>(created.days);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(static_cast<std::uint8_t>(header[0x42 - 0x18 + i]), (days >> (8 * (i % 4))) & 0xFF)
        << "byte " << i;
  }
  const auto dump = test_support::mdb_reader_dump(file);
  EXPECT_TRUE(dump["password"].is_null()) << dump["password"];
  EXPECT_EQ(dump["creationDate"], "2022-01-07T16:20:28.000Z");
}

TEST(HeaderPassword, OurUnmaskingReadsAccessMadeFiles) {
  // The same unmasking code on files Access made, so the checks above are not
  // only the writer agreeing with itself.
  EXPECT_EQ(stored_password(
                test_support::read_file(test_support::sample("mdbreader-V2000-with-password.mdb")), nullptr),
            u"password");
  EXPECT_EQ(stored_password(
                test_support::read_file(test_support::sample("jettoobjects-password-database.mdb")), nullptr),
            u"abcd1234");
  EXPECT_EQ(stored_password(test_support::read_file(test_support::sample("mdbreader-V2000-no-password.mdb")),
                            nullptr),
            u"");
}

TEST(HeaderPassword, TooLongOrNulPasswordIsRefused) {
  test_support::TempDir dir;
  const auto file = dir / "bad.mdb";
  EXPECT_THROW(write_database(one_table(std::string(21, 'x'), DateTime{44000}), file), WriteError);
  EXPECT_THROW(write_database(one_table(std::string("a\0b", 3), DateTime{44000}), file), WriteError);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
