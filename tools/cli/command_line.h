// SPDX-License-Identifier: GPL-3.0-or-later
// What the maintainer tools share on their command line: options before the
// positional arguments, "--opt VALUE" and "--opt=VALUE", "--" to end the
// options, --help and --version, and the exit statuses (0 done, 1 failed, 2 a
// usage error) with every message on standard error after the tool's name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A mistake in the command line: exit status 2, a one-line hint to --help.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Option {
  std::string_view name;  // "--out"
  bool takes_value = false;
  std::string_view same_as = {};  // an old spelling: the option it stands for
};

struct Arguments {
  // The options given, by their name (an alias under the option it stands for);
  // a flag maps to an empty value.
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> positional;

  bool has(std::string_view name) const { return options.find(name) != options.end(); }
  std::optional<std::string> value(std::string_view name) const;
};

// Reads argv[1..]. Options come first: the first argument that is not an option,
// or "--", ends them, so every later argument is positional whatever it looks
// like. --help, -h and --version are known to every tool. An unknown option, an
// option given twice, a value missing or given to a flag is a UsageError.
Arguments parse(int argc, const char* const* argv, std::span<const Option> options);

// Runs `body` as a tool's main: --help prints `help` and --version the project's
// version, both to standard output with status 0; a UsageError prints
// "TOOL: message" and "Try 'TOOL --help'." and gives 2; any other failure prints
// "TOOL: message" and gives 1, running out of memory included.
int run(std::string_view tool, std::string_view help, int argc, const char* const* argv,
        std::span<const Option> options, const std::function<int(const Arguments&)>& body);

}  // namespace cli
