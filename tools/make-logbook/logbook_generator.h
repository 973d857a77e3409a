// SPDX-License-Identifier: GPL-3.0-or-later
// A realistic, reproducible logbook "Rovudi Zoridi - CALL.mdb" (see
// make-logbook --help), for the benchmarks, the tests that need a large
// logbook and trying the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jetwriter/jet_writer.h"

namespace logbook_maker {

struct LogbookOptions {
  std::string call = "QZ7AB";
  std::string password;
  std::uint64_t seed = 1;
  std::size_t qsos = 20000;
  std::size_t credited = 8000;
};

// The same options always give the same description. Throws jetwriter::WriteError
// when the credits do not fit the contacts or the award table.
jetwriter::Description make_logbook(const LogbookOptions& options);

// The logbook's file name for a call sign.
std::string logbook_file_name(std::string_view call);

}  // namespace logbook_maker
