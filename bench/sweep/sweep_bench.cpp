// SPDX-License-Identifier: GPL-3.0-or-later
// bench_sweep: one measured run in a process of its own, as the user's every run
// is a fresh process.
//
//   bench_sweep --logbook LOGBOOK --password-file FILE --run WHAT [--contacts N]
//     WHAT is one of
//       window   the whole sweep with the real window (offscreen unless
//                QT_QPA_PLATFORM says otherwise)
//       none     the same sweep without a window
//       award    the award query of every county, each with its own connection
//       master   12,000 master lookups of contacts spread over the whole table
//                (N contacts), each with its own connection
//       queries  counts the queries a sweep makes, and measures nothing
//   Prints one line of JSON: {"seconds": S, "queries": Q}, the time of the
//   measured work alone (the window and its logbook chosen before the clock
//   starts) and the queries it made.
//
// The work runs inside bench::Measured, so that a profile can take it alone:
//   valgrind --tool=callgrind --toggle-collect='bench::Measured*' build/bench/sweep/bench_sweep ...
#include <QApplication>
#include <QFile>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "bench_run.h"
#include "logbook/logbook_db.h"

namespace bench {

// Runs `work` and returns its seconds. Not inlined, so that callgrind's
// --toggle-collect finds it.
[[gnu::noinline]] double Measured(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

namespace {

constexpr qint16 kCounties = 3077;
constexpr int kMasterLookups = 12000;

QString ReadPassword(const std::string& file) {
  QFile in(QString::fromStdString(file));
  if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the password file " + file);
  return QString::fromUtf8(in.readLine()).trimmed();
}

// The queries a sweep of the logbook in use makes: one award query per county
// and a master lookup per credited contact of a county with exactly one award row.
long QueriesOfASweep() {
  const logbook::RunFileCache run;  // as the sweep's queries have
  long queries = 0;
  for (qint16 county = 1; county <= kCounties; ++county) {
    ++queries;
    if (Common::OpenRecordset(Common::QueryRecordset, extract::AwardQuery(county)) != 1) continue;
    for (const char* field : {"QSO ID - 1", "QSO ID - 2", "QSO ID - 3", "QSO ID - 4", "QSO ID - 5"}) {
      if (!logbook::IsNull(Common::QueryRecordset.Fields(QString::fromLatin1(field)).Value())) ++queries;
    }
  }
  return queries;
}

void AwardQueries() {
  const logbook::RunFileCache run;  // as the sweep's queries have
  for (qint16 county = 1; county <= kCounties; ++county)
    Common::OpenRecordset(Common::QueryRecordset, extract::AwardQuery(county));
}

void MasterLookups(long contacts) {
  const logbook::RunFileCache run;  // as the sweep's queries have
  for (long step = 0; step < kMasterLookups; ++step) {
    // QSO IDs spread over the whole table, as the award table credits them.
    const long qso = (step * 7919) % contacts + 1;
    Common::OpenRecordset(Common::QueryRecordset, extract::MasterLookup(), QString::number(qso));
  }
}

// Takes "--name value" out of the arguments.
std::string TakeOption(int& argc, char** argv, const std::string& name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] != name) continue;
    std::string value = argv[i + 1];
    std::copy(argv + i + 2, argv + argc + 1, argv + i);  // argv[argc] is the final null
    argc -= 2;
    return value;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;  // Qt sees no options, so that none of the benchmark's is taken
  QApplication app(qt_argc, argv);
  try {
    const std::string password_file = TakeOption(argc, argv, "--password-file");
    const std::string logbook_file = TakeOption(argc, argv, "--logbook");
    const std::string run = TakeOption(argc, argv, "--run");
    const std::string contacts = TakeOption(argc, argv, "--contacts");
    const bool known_run = run == "window" || run == "none" || run == "award" || run == "queries" ||
                           (run == "master" && !contacts.empty());
    if (argc != 1 || password_file.empty() || logbook_file.empty() || !known_run) {
      std::fprintf(stderr,
                   "usage: bench_sweep --logbook LOGBOOK --password-file FILE "
                   "--run window|none|award|queries\n"
                   "       bench_sweep --logbook LOGBOOK --password-file FILE --run master --contacts N\n");
      return 2;
    }
    const QString password = ReadPassword(password_file);
    const QString file = QString::fromStdString(logbook_file);
    double seconds = 0;
    long queries = 0;
    if (run == "window") {
      const auto window = bench::WindowWithLogbook(file);
      Common::SetDatabasePassword(password);
      seconds = bench::Measured([&] { bench::RunSweep(*window); });
    } else {
      bench::UseLogbook(file, password);
      if (run == "none") {
        bench::BlindDisplay blind;
        seconds = bench::Measured([&] { bench::RunSweep(blind); });
      } else if (run == "award") {
        seconds = bench::Measured(AwardQueries);
        queries = kCounties;
      } else if (run == "master") {
        const long count = std::stol(contacts);
        if (count < 1) throw std::runtime_error("--contacts must be at least 1");
        seconds = bench::Measured([&] { MasterLookups(count); });
        queries = kMasterLookups;
      } else {
        queries = QueriesOfASweep();
      }
    }
    // JSON's number, whatever decimal separator the locale that Qt took on has.
    char number[32];
    const auto written = std::to_chars(number, number + sizeof number, seconds, std::chars_format::fixed, 9);
    std::printf("{\"seconds\": %.*s, \"queries\": %ld}\n", static_cast<int>(written.ptr - number), number,
                queries);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_sweep: %s\n", error.what());
    return 1;
  }
}
