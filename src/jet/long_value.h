// SPDX-License-Identifier: GPL-3.0-or-later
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

// The long-value bytes one query may still read. An undamaged file stores each
// value once, for one row, so a query never reads more of them than the file
// holds; a file whose rows share one long chain would otherwise let one query
// read far more than any machine's memory.
class LongValueBudget {
 public:
  explicit LongValueBudget(std::uint64_t bytes) : left_(bytes) {}
  // Takes `length` bytes from the budget; past it, a damaged-file error at
  // `field` naming what `describe` says.
  void spend(std::uint64_t length, const CheckedBytes& field, const std::function<std::string()>& describe);

 private:
  std::uint64_t left_;
};

// The stored bytes of a long value whose row field is `field`; `describe` names
// the column and table, for error messages.
std::vector<std::uint8_t> read_long_value(const PageFile& file, const CheckedBytes& field,
                                          LongValueBudget& budget,
                                          const std::function<std::string()>& describe);

}  // namespace jet
