// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the header page (layout: header_page:: in jet/format.h): the file's kind,
// the masked region and the password.
#include "jet/header.h"

#include <array>
#include <cmath>
#include <cstring>

#include "jet/rc4.h"
#include "jet/text.h"

namespace jet {

using namespace format::header_page;

namespace {

// A file too short to hold the whole name field matches no engine. The comparison takes in the
// terminating zero of `name`, so a longer engine name that only begins with it does not match.
bool has_engine_name(const PageBuffer& start, std::size_t length, const char* name) {
  return length >= kEngineName + kEngineNameSize &&
         std::memcmp(start.data() + kEngineName, name, std::strlen(name) + 1) == 0;
}

// The RC4 keystream that masks the header, the same for every file.
const std::array<std::uint8_t, kMaskedSize>& header_keystream() {
  // Built once, on the first call. RC4 XORs its keystream into the data, so applying it to zero
  // bytes leaves the keystream itself.
  static const std::array<std::uint8_t, kMaskedSize> stream = [] {
    std::array<std::uint8_t, kMaskedSize> bytes{};
    rc4_apply(kMaskKey, bytes);
    return bytes;
  }();
  return stream;
}

}  // namespace

HeaderPage read_header(PageFile& file) {
  PageBuffer* first_page = nullptr;
  const std::size_t length = file.read_start(first_page);
  return decode_header(file, *first_page, length);
}

HeaderPage decode_header(PageFile& file, PageBuffer& page, std::size_t length) {
  const std::string& name = file.name();
  const PageBuffer& start = page;
  const bool magic =
      length > kVersion && std::memcmp(start.data() + kMagic, kMagicValue, sizeof kMagicValue) == 0;
  if (!magic) throw Error("'" + name + "' is not a Jet database (no Jet header at its start)");
  if (has_engine_name(start, length, kAceEngine)) {
    throw Error("'" + name +
                "' is an Access 2007 or later database (ACCDB); only Jet 4.0 files (.mdb) are supported");
  }
  if (!has_engine_name(start, length, kJetEngine)) {
    throw Error("'" + name + "' is not a Jet 4.0 database (unknown engine name in its header)");
  }
  const std::uint8_t version = start[kVersion];
  if (version == kVersionJet3) {
    throw Error("'" + name + "' is a Jet 3 database (Access 97); only Jet 4.0 databases are supported");
  }
  if (version != kVersionJet4) {
    throw Error("'" + name + "' is an Access 2007 or later database (version " + std::to_string(version) +
                "); only Jet 4.0 databases are supported");
  }
  file.require_whole_pages();

  const auto& mask = header_keystream();
  for (std::size_t i = 0; i < kMaskedSize; ++i) page[kMaskedStart + i] ^= mask[i];
  const CheckedBytes bytes(page, Origin{&name, 0});

  HeaderPage header;
  header.info.code_page = bytes.u16(kCodePage);
  header.info.database_key = bytes.u32(kDatabaseKey);
  header.info.sort_order = bytes.u16(kSortOrder);
  header.info.sort_version = bytes.u8(kSortVersion);
  const std::uint64_t date_bits = bytes.u64(kCreationDate);
  double days;
  std::memcpy(&days, &date_bits, sizeof days);
  header.info.creation_date = DateTime{days};

  // The password bytes are XORed with the creation date's whole days as int32 LE.
  const double whole_days = std::isfinite(days) ? std::trunc(days) : 0.0;
  const auto day_count = (whole_days >= -2147483648.0 && whole_days <= 2147483647.0)
                             ? static_cast<std::uint32_t>(static_cast<std::int32_t>(whole_days))
                             : 0u;
  std::array<std::uint8_t, kPasswordSize> plain{};
  bool all_zero = true;
  for (std::size_t i = 0; i < kPasswordSize; ++i) {
    const std::uint8_t stored = bytes.u8(kPassword + i);
    if (stored != 0) all_zero = false;
    plain[i] = static_cast<std::uint8_t>(stored ^ (day_count >> (8 * (i % 4))));
  }
  // The password leaves no copy behind but the header's own.
  wipe(page.data() + kPassword, kPasswordSize);
  if (!all_zero) {
    std::u16string password = decode_utf16le(plain);
    const std::u16string_view text(password.data(), std::min(password.find(u'\0'), password.size()));
    header.password = SecretText(text);
    wipe(password.data(), password.capacity() * sizeof(char16_t));
  }
  wipe(plain.data(), plain.size());
  header.info.has_password = !header.password.empty();
  file.set_database_key(header.info.database_key);
  return header;
}

void check_password(const HeaderPage& header, std::u16string_view given, const std::string& file_name) {
  if (!header.info.has_password || given == header.password.view()) return;
  if (given.empty()) {
    throw PasswordError("The database '" + file_name + "' is protected by a password, and none was given");
  }
  throw PasswordError("Wrong password for the database '" + file_name + "' (the password is case-sensitive)");
}

}  // namespace jet
