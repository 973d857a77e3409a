// logbook-query: runs one statement on a database file through the logbook
// layer, exactly as the program's queries run, and prints the result as CSV.
//
//   logbook-query [--password-stdin] FILE 'SQL' [PARAMETER]
//
// The password is read from standard input, never from the command line, where
// other users of the machine could see it.
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "csv_output.h"
#include "logbook/connection.h"
#include "logbook/recordset.h"

namespace {

constexpr char kUsage[] =
    "Usage: logbook-query [--password-stdin] FILE 'SQL' [PARAMETER]\n"
    "Runs one SELECT statement on the Jet 4.0 database FILE and prints its result as CSV:\n"
    "a line of column names, then one line per row. PARAMETER is the value of the\n"
    "statement's one placeholder \"?\". With --password-stdin the database password is\n"
    "read from standard input (one line); otherwise the password is empty.\n"
    "The number of rows goes to standard error.\n";

struct Arguments {
  bool password_from_stdin = false;
  QString file;
  QString sql;
  std::optional<QString> parameter;
};

class UsageError : public std::exception {
 public:
  explicit UsageError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

Arguments ParseArguments(int argc, char** argv) {
  Arguments arguments;
  QStringList positional;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (!options_done && argument == QStringLiteral("--")) {
      options_done = true;
    } else if (!options_done && argument == QStringLiteral("--password-stdin")) {
      arguments.password_from_stdin = true;
    } else if (!options_done && argument.startsWith(u'-') && argument.size() > 1 && positional.isEmpty()) {
      throw UsageError("unknown option \"" + argument.toStdString() + "\"");
    } else {
      positional << argument;
    }
  }
  if (positional.size() < 2 || positional.size() > 3) {
    throw UsageError("expected FILE, 'SQL' and at most one PARAMETER, got " +
                     std::to_string(positional.size()) + " arguments");
  }
  arguments.file = positional[0];
  arguments.sql = positional[1];
  if (positional.size() == 3) arguments.parameter = positional[2];
  return arguments;
}

// The first line of standard input, without its line end.
QString ReadPassword() {
  std::string line;
  if (!std::getline(std::cin, line)) return QString();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return QString::fromUtf8(line);
}

// A column name as a CSV field: bare, unless it holds a character that CSV gives a
// meaning.
QString HeaderField(const QString& name) {
  if (!name.contains(u',') && !name.contains(u'"') && !name.contains(u'\n') && !name.contains(u'\r'))
    return name;
  QString quoted = name;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

void PrintLine(const QStringList& fields) {
  const QByteArray line = fields.join(u',').toUtf8() + '\n';
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
}

int Run(const Arguments& arguments) {
  const QString password = arguments.password_from_stdin ? ReadPassword() : QString();
  const QString connection = logbook::BuildConnectionString(arguments.file, password);

  // The same recordset, set up the same way, as every query of the program uses.
  logbook::Recordset recordset;
  recordset.SetCursorLocation(logbook::adUseClient);
  recordset.SetCursorType(logbook::adOpenDynamic);
  recordset.SetLockType(logbook::adLockOptimistic);
  if (arguments.parameter) {
    recordset.OpenWithParameter(arguments.sql, connection, *arguments.parameter);
  } else {
    recordset.Open(arguments.sql, connection);
  }

  QStringList header;
  for (const QString& name : recordset.FieldNames()) header << HeaderField(name);
  PrintLine(header);
  for (const auto& row : recordset.Rows()) {
    QStringList fields;
    for (const auto& value : row) fields << logbook_query::CsvField(value);
    PrintLine(fields);
  }
  std::fflush(stdout);
  std::fprintf(stderr, "%d rows\n", static_cast<int>(recordset.RecordCount()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::string(argv[i]) == "--") break;
  }
  try {
    return Run(ParseArguments(argc, argv));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "logbook-query: %s\n%s", error.what(), kUsage);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "logbook-query: %s\n", error.what());
  }
  return 1;
}
