// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON description that `make-logbook --from` reads, for small hand-made
// fixtures (format in description_parser.cpp and make-logbook --help).
#pragma once

#include <string_view>

#include "jetwriter/jet_writer.h"

namespace logbook_maker {

// Throws jetwriter::WriteError naming the line of a syntax error, or the table,
// row and column of a value that is wrong.
jetwriter::Description parse_description(std::string_view text);

}  // namespace logbook_maker
