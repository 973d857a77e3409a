// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the database header, with its RC4-masked region holding the code page,
// the sort order, the creation date and the database password.
#pragma once

#include <cstdint>
#include <string>

namespace jetwriter {

// Fills `page` (a whole page) with the header of a Jet 4.0 file. `password` is
// UTF-16, at most 20 units; empty for none.
void write_header_page(std::uint8_t* page, const std::u16string& password, double creation_date);

}  // namespace jetwriter
