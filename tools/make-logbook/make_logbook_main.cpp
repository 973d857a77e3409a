// SPDX-License-Identifier: GPL-3.0-or-later
// make-logbook: the command-line face of the Jet 4.0 writer. Writes a realistic
// logbook (for the benchmarks and for trying the program) or an exact file from
// a JSON description (for hand-made test fixtures).
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/description_parser.h"
#include "make-logbook/logbook_generator.h"

namespace {

// Turns the command line into one database file. run settles the options and the password first,
// then takes one of two paths: with --from it parses a JSON description, otherwise make_logbook
// builds one from the seed and the counts. Both end in write_database. run returns 0 or throws and
// catches nothing itself. The defaults quoted in this text repeat those of LogbookOptions and have
// to change with them.
constexpr const char* kHelp = R"(Usage:
  make-logbook --out DIR --call CALL [--password-stdin | --password-file FILE]
               [--seed N] [--qsos N] [--credited N]
  make-logbook --from DESCRIPTION --out FILE [--password-stdin | --password-file FILE]
  make-logbook --help | --version

The first form writes a realistic logbook "Rovudi Zoridi - CALL.mdb" into DIR
(created if missing): table "QSO - Master" with N contacts (default 20000,
QSO ID 1..N, primary key on "QSO ID", a second index on "Date") and table
"Book - Varlo - Pemdu" crediting contacts to the counties 1..3077 (default 8000
credited, at most five a county). CALL is letters and digits only. The same
options and seed (default 1) always give the same bytes.

The second form writes FILE exactly as the JSON file DESCRIPTION says:
  {
    "password": "secret",                    optional (none when absent or "")
    "created": "2022-01-07 16:20:28",        optional creation date
    "tables": [
      { "name": "Book - Varlo - Pemdu",
        "columns": [ { "name": "COUNTY ID", "type": "Long Integer", "required": true },
                     { "name": "Call", "type": "Text", "length": 20 } ],
        "indexes": [ { "name": "PrimaryKey", "column": "COUNTY ID", "primary": true },
                     { "name": "ByCall", "column": "...", "unique": false, "descending": false } ],
        "rows": [ [1, "QZ1AA"], [2, null] ] } ] }
  Column types: "Long Integer", "Integer", "Byte", "Yes/No", "Single", "Double",
  "Currency", "Date/Time", "Text" ("length" 1..255, default 255), "Memo",
  "Binary" ("length" in bytes, 1..255), "OLE Object",
  "Decimal" ("precision" 1..28, default 18; "scale" 0..precision, default 0),
  "Replication ID".
  Values: null; whole numbers; true/false; numbers; Currency as "12.3456";
  dates as "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; text as JSON strings ("" is
  empty text, not Null); Decimal as "-1110.554" or a whole number; Replication
  ID as "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}"; Binary and OLE Object as
  "0x01ab". Indexes take Long Integer, Integer, Byte, Double and
  Date/Time columns.

--password-stdin       the database password is the first line of standard input;
                       an empty line means no password. It takes the place of a
                       "password" in the description. Without it a logbook has no
                       password. At most 20 characters.
--password-file FILE   the same, from the first line of FILE ("-": standard input).

Every option takes its value as "--opt VALUE" or "--opt=VALUE".

A bad description (unknown type, a value that does not fit its column, a
duplicate key in a unique index, text longer than its column, ...) is reported on
standard error and leaves no file behind. Exit status: 0 done, 1 failed, 2 usage.
)";

constexpr cli::Option kOptions[] = {
    {"--out", true},           {"--call", true}, {"--from", true}, {"--password-stdin", false},
    {"--password-file", true}, {"--seed", true}, {"--qsos", true}, {"--credited", true},
};

// Digits only, because std::stoull would accept "-1" and wrap it to a huge number. Twelve digits
// at most, so the value always fits 64 bits and stoull cannot overflow.
std::uint64_t parse_count(const std::string& option, const std::string& text) {
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
    throw cli::UsageError(option + " needs a whole number, not \"" + text + "\"");
  }
  return std::stoull(text);
}

std::string read_text_file(const std::string& name) {
  // Reads standard input to its end, even when the caller wants only the first line.
  if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  // Binary mode keeps line ends as they are in the file; first_line drops a carriage return
  // itself.
  std::ifstream in(name, std::ios::binary);
  if (!in) throw jetwriter::WriteError("cannot read " + name);
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, but str() still returns an empty string, so this is
  // not an error.
  text << in.rdbuf();
  return text.str();
}

std::string first_line(const std::string& text) {
  // Without a newline find returns npos and substr takes the whole text. "abc\r\nxyz" gives "abc",
  // and empty text gives an empty line.
  std::string line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The call becomes part of a file name, so letting only letters and digits through keeps out path
// separators and dots.
bool valid_call(const std::string& call) {
  if (call.empty() || call.size() > 20) return false;
  // unsigned char, because std::isalnum is undefined for the negative values a plain char can
  // hold.
  for (unsigned char c : call) {
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// Most option errors are thrown before any input is read; the checks that depend on the chosen
// form come after the password has been read.
int run(const cli::Arguments& arguments) {
  if (!arguments.positional.empty()) {
    throw cli::UsageError("unexpected argument '" + arguments.positional.front() + "'");
  }
  const auto out = arguments.value("--out");
  const auto call = arguments.value("--call");
  const auto from = arguments.value("--from");
  const auto seed = arguments.value("--seed");
  const auto qsos = arguments.value("--qsos");
  const auto credited = arguments.value("--credited");
  std::optional<std::string> password_file = arguments.value("--password-file");
  if (arguments.has("--password-stdin")) {
    if (password_file) throw cli::UsageError("give --password-stdin or --password-file, not both");
    // From here on standard input is just the file "-", so both password options share one path.
    password_file = "-";
  }
  if (!out) throw cli::UsageError("--out is missing");
  // Unset means no password option was given, while an empty string means one was given with an
  // empty line. Only the first leaves the password of a description in force.
  std::optional<std::string> password;
  if (password_file) password = first_line(read_text_file(*password_file));

  if (from) {
    // These options shape a generated logbook, so they are refused here rather than silently
    // ignored.
    if (call || seed || qsos || credited) throw cli::UsageError("--from takes only --out and a password");
    jetwriter::Description description = logbook_maker::parse_description(read_text_file(*from));
    // After parsing, so that the command line wins over the "password" in the JSON, even with an
    // empty one.
    if (password) description.password = *password;
    // Here --out names the file itself; in the other form it names a directory.
    jetwriter::write_database(description, *out);
    return 0;
  }
  if (!call) throw cli::UsageError("--call is missing (or give --from)");
  if (!valid_call(*call))
    throw cli::UsageError("the call sign must be 1 to 20 letters and digits, not \"" + *call + "\"");
  // Starts from the defaults, and only options that were given replace them.
  logbook_maker::LogbookOptions options;
  options.call = *call;
  if (password) options.password = *password;
  if (seed) options.seed = parse_count("--seed", *seed);
  if (qsos) options.qsos = parse_count("--qsos", *qsos);
  if (credited) options.credited = parse_count("--credited", *credited);
  // Built before the directory is created, so too many contacts or credits leave nothing on disk.
  const jetwriter::Description description = logbook_maker::make_logbook(options);
  std::filesystem::create_directories(*out);
  const std::filesystem::path path = std::filesystem::path(*out) / logbook_maker::logbook_file_name(*call);
  jetwriter::write_database(description, path);
  // Prints the full path, as the file name is put together here and not given by the user.
  std::cout << path.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return cli::run("make-logbook", kHelp, argc, argv, kOptions, run); }
