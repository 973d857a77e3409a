// SPDX-License-Identifier: GPL-3.0-or-later
// The header page (page 0): what kind of file this is, its RC4-masked settings
// (code page, sort order, creation date, database key) and the database password.
#pragma once

#include <string>

#include "jet/header_info.h"
#include "jet/page_file.h"
#include "jet/secret_text.h"

namespace jet {

struct HeaderPage {
  HeaderInfo info;
  SecretText password;  // empty when the database has none
};

// Checks that the file is a Jet 4.0 database and reads its header page. Refuses
// Jet 3, Access 2007 and later, and anything that is no Jet database, naming the file.
HeaderPage read_header(PageFile& file);
// The same for the `length` first bytes of the file, as read_start read them
// into `page`, which is unmasked in place.
HeaderPage decode_header(PageFile& file, PageBuffer& page, std::size_t length);

// Throws PasswordError unless `given` opens a database with this header.
void check_password(const HeaderPage& header, std::u16string_view given, const std::string& file_name);

}  // namespace jet
