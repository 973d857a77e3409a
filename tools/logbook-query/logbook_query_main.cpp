// SPDX-License-Identifier: GPL-3.0-or-later
// logbook-query: runs one statement on a database file through the logbook
// layer, exactly as the program's queries run, and prints the result as CSV.
//
//   logbook-query [--password-stdin] [--] FILE 'SQL' [PARAMETER]
//
// The password is read from standard input, never from the command line, where
// other users of the machine could see it.
#include <QString>
#include <cstdio>
#include <iostream>
#include <string>

#include "command_line.h"
#include "csv_output.h"
#include "logbook/connection.h"
#include "logbook/recordset.h"

namespace {

constexpr char kHelp[] =
    "Usage: logbook-query [--password-stdin] [--] FILE 'SQL' [PARAMETER]\n"
    "       logbook-query --help | --version\n"
    "\n"
    "Runs one SELECT statement on the Jet 4.0 database FILE and prints its result as CSV:\n"
    "a line of column names, then one line per row. PARAMETER is the value of the\n"
    "statement's one placeholder \"?\". Options go before FILE; every argument after\n"
    "FILE is taken as it is, so a PARAMETER may be \"--\" or begin with \"-\".\n"
    "\n"
    "  --password-stdin  read the database password from standard input (one line);\n"
    "                    without it the password is empty\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "The number of rows goes to standard error. Exit status: 0 done, 1 failed, 2 usage.\n";

constexpr cli::Option kOptions[] = {{"--password-stdin", false}};

// The first line of standard input, without its line end.
QString ReadPassword() {
  std::string line;
  if (!std::getline(std::cin, line)) return QString();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return QString::fromUtf8(line);
}

// Output goes out in blocks of about this size.
constexpr std::size_t kOutputBlock = 64 * 1024;

void Write(std::string& out) {
  std::fwrite(out.data(), 1, out.size(), stdout);
  out.clear();
}

int Run(const cli::Arguments& arguments) {
  const auto& positional = arguments.positional;
  if (positional.size() < 2 || positional.size() > 3) {
    throw cli::UsageError("expected FILE, 'SQL' and at most one PARAMETER, got " +
                          std::to_string(positional.size()) + " arguments");
  }
  const QString file = QString::fromLocal8Bit(positional[0]);
  const QString sql = QString::fromLocal8Bit(positional[1]);
  const QString password = arguments.has("--password-stdin") ? ReadPassword() : QString();
  const logbook::ConnectionString connection(file, password);

  // The same recordset, set up the same way, as every query of the program uses.
  logbook::Recordset recordset;
  recordset.SetCursorLocation(logbook::adUseClient);
  recordset.SetCursorType(logbook::adOpenDynamic);
  recordset.SetLockType(logbook::adLockOptimistic);
  if (positional.size() == 3) {
    recordset.OpenWithParameter(sql, connection.View(), QString::fromLocal8Bit(positional[2]));
  } else {
    recordset.Open(sql, connection.View());
  }

  std::string out;
  out.reserve(2 * kOutputBlock);
  const auto end_line = [&] {
    if (!out.empty() && out.back() == ',') out.pop_back();
    out.push_back('\n');
    if (out.size() >= kOutputBlock) Write(out);
  };
  for (const QString& name : recordset.FieldNames()) {
    logbook_query::AppendCsvHeader(out, name);
    out.push_back(',');
  }
  end_line();
  // Row by row, as the recordset reads them: nothing but the current row is held.
  for (; !recordset.Eof(); recordset.MoveNext()) {
    for (const auto& value : recordset.CurrentRow()) {
      logbook_query::AppendCsvField(out, value);
      out.push_back(',');
    }
    end_line();
  }
  Write(out);
  std::fflush(stdout);
  std::fprintf(stderr, "logbook-query: %d rows\n", static_cast<int>(recordset.RecordCount()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return cli::run("logbook-query", kHelp, argc, argv, kOptions, Run); }
