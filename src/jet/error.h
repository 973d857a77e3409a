// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of the Jet engine. Every failure is reported as a jet::Error whose message
// names what failed and where: the file, the page, the table, the column or the
// statement. The engine never reports a half-right result.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jet {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The database password was wrong or missing.
class PasswordError : public Error {
 public:
  using Error::Error;
};

// Throws the Error for a file whose bytes break the format: "Damaged database
// WHERE: WHAT", WHERE naming the file (and the page), WHAT what is wrong there.
[[noreturn]] void throw_damaged(std::string_view where, std::string_view what);

}  // namespace jet
