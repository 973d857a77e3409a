// SPDX-License-Identifier: GPL-3.0-or-later
// Error messages of the bounds-checked byte view.
#include "jet/checked_bytes.h"

namespace jet {

// A file named x.mdb and page 7 give "'x.mdb', page 7"; with a null `file` the text starts with
// "the database" instead.
std::string Origin::describe() const {
  std::string text = file ? "'" + *file + "'" : std::string("the database");
  text += ", ";
  text += what;
  text += ' ';
  text += std::to_string(page);
  return text;
}

void CheckedBytes::fail(std::string_view what) const { throw_damaged(origin_.describe(), what); }

// `offset` counts from the start of this view, so in one made by sub() it is not the position in
// the page.
void CheckedBytes::out_of_bounds(std::size_t offset, std::size_t length) const {
  fail("a field of " + std::to_string(length) + " bytes at offset " + std::to_string(offset) +
       " lies outside the " + std::to_string(data_.size()) + " bytes available");
}

}  // namespace jet
