// Memo and OLE values: a header in the row (long_value:: in jet/format.h), then
// the bytes inline, in one row of a long-value (LVAL) page, or in a chain of such
// rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jet/page_file.h"

namespace jet {

// The stored bytes of a long value whose row field is `field`; `describe` names
// the column, for error messages.
std::vector<std::uint8_t> read_long_value(const PageFile& file, const CheckedBytes& field,
                                          const std::function<std::string()>& describe);

}  // namespace jet
