// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing and the exit statuses of the maintainer tools.
#include "command_line.h"

#include <cstdio>
#include <exception>
#include <new>

#include "extract/version.h"

namespace cli {
namespace {

// Turns argv into named options and positional arguments, runs a tool's body on them and maps the
// outcome to an exit status. Parsing happens inside run's try block, so a bad command line and a
// failure in the body reach the same handlers. Names are looked up among the tool's own options
// first, then in this shared table, and stored under the name an alias stands for.
constexpr Option kCommon[] = {{"--help", false}, {"-h", false, "--help"}, {"--version", false}};

// The result points into `options` or kCommon, or is null for an unknown name.
const Option* find(std::span<const Option> options, std::string_view name) {
  for (const Option& option : options) {
    if (option.name == name) return &option;
  }
  for (const Option& option : kCommon) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Follows one step only, as from -h to --help; an alias whose target is not found stands for
// itself.
const Option* canonical(std::span<const Option> options, const Option* option) {
  if (option->same_as.empty()) return option;
  const Option* target = find(options, option->same_as);
  return target ? target : option;
}

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

// A flag that was given yields an empty string, an absent option nullopt. Aliases are not resolved
// here: value("-h") finds nothing.
std::optional<std::string> Arguments::value(std::string_view name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

Arguments parse(int argc, const char* const* argv, std::span<const Option> options) {
  Arguments arguments;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      ++i;
      break;
    }
    // "-" alone names standard input or a value, as usual; it is no option.
    if (argument.size() < 2 || argument[0] != '-') break;
    // The first '=' splits, so "--out=a=b" gives the value "a=b"; without one, substr takes the
    // whole argument.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const Option* option =
        name.starts_with("--") || equals == std::string_view::npos ? find(options, name) : nullptr;
    if (!option) throw UsageError("unknown option '" + std::string(name) + "'");
    std::string value;
    if (option->takes_value) {
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < argc) {
        // Takes the next argument whatever it looks like, even "--", and steps past it.
        value = argv[++i];
      } else {
        throw UsageError(std::string(name) + " needs a value");
      }
    } else if (equals != std::string_view::npos) {
      throw UsageError(std::string(name) + " takes no value");
    }
    const Option* target = canonical(options, option);
    // emplace never overwrites, so a repeat is noticed, also through an alias: "-h --help" fails.
    if (!arguments.options.emplace(std::string(target->name), std::move(value)).second) {
      throw UsageError(std::string(target->name) + " is given twice");
    }
  }
  for (; i < argc; ++i) arguments.positional.emplace_back(argv[i]);
  return arguments;
}

int run(std::string_view tool, std::string_view help, int argc, const char* const* argv,
        std::span<const Option> options, const std::function<int(const Arguments&)>& body) {
  const std::string prefix = std::string(tool) + ": ";
  try {
    const Arguments arguments = parse(argc, argv, options);
    // Reached only once the whole line has parsed, so --help beside an unknown option is still a
    // usage error.
    if (arguments.has("--help")) {
      print(stdout, help);
      return 0;
    }
    if (arguments.has("--version")) {
      print(stdout, std::string(tool) + " " + extract::kProgramVersion + "\n");
      return 0;
    }
    return body(arguments);
  } catch (const UsageError& error) {
    // Both this type and bad_alloc derive from std::exception, so their handlers must come before
    // its own.
    print(stderr, prefix + error.what() + "\nTry '" + std::string(tool) + " --help'.\n");
    return 2;
  } catch (const std::bad_alloc&) {
    print(stderr, prefix + "out of memory\n");
  } catch (const std::exception& error) {
    print(stderr, prefix + error.what() + "\n");
  }
  return 1;
}

}  // namespace cli
