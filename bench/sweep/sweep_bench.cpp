// bench_sweep: the county sweep measured on the benchmark logbooks.
//
//   bench_sweep --logbooks DIR [--names DIR] --password-file FILE [Google Benchmark flags]
//       DIR holds one folder per logbook, named by its number of contacts, with
//       one logbook "Rovudi Zoridi - CALL.mdb" in it (scripts/bench makes them).
//       Measures the whole sweep with the real window (offscreen), the same sweep
//       without the window, and an award query and a master lookup on their own,
//       each query with its own connection as the program makes it. With
//       --names DIR, also the sweep without the window over each folder of DIR:
//       one logbook named "....mdb" or "....MDB", alone or among other files.
//   bench_sweep --run-once LOGBOOK --password-file FILE [--display window|none]
//       One whole run (with the window unless told otherwise) and nothing else, for
//       measuring the process from outside: peak memory, or a profile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_run.h"
#include "logbook/logbook_db.h"

namespace {

namespace fs = std::filesystem;

struct Logbook {
  std::string name;  // its number of contacts, as its folder is named
  QString file;
  qint32 contacts = 0;
};

QString g_password;

QString ReadPassword(const std::string& file) {
  QFile in(QString::fromStdString(file));
  if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the password file " + file);
  return QString::fromUtf8(in.readLine()).trimmed();
}

// The logbook of a folder, named "....mdb" or "....MDB", among any other files.
QString LogbookIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const QString name = QString::fromStdString(entry.path().filename().string());
    if (name.startsWith(QLatin1StringView(logbook::kLogbookFileStart)) &&
        name.endsWith(QLatin1StringView(logbook::kLogbookFileEnd), Qt::CaseInsensitive))
      return QString::fromStdString(entry.path().string());
  }
  throw std::runtime_error("no logbook in " + folder.string());
}

std::vector<Logbook> FindLogbooks(const fs::path& dir) {
  std::vector<Logbook> logbooks;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.empty() ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
      continue;
    logbooks.push_back({name, LogbookIn(entry.path()), std::stoi(name)});
  }
  std::sort(logbooks.begin(), logbooks.end(),
            [](const Logbook& a, const Logbook& b) { return a.contacts < b.contacts; });
  if (logbooks.empty()) throw std::runtime_error("no logbook folders in " + dir.string());
  return logbooks;
}

// The folders below `dir`, each holding one logbook of the same contacts under
// another name or among other files, by folder name.
std::vector<Logbook> FindNamedLogbooks(const fs::path& dir) {
  std::vector<Logbook> logbooks;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_directory()) logbooks.push_back({entry.path().filename().string(), LogbookIn(entry.path())});
  }
  std::sort(logbooks.begin(), logbooks.end(),
            [](const Logbook& a, const Logbook& b) { return a.name < b.name; });
  return logbooks;
}

// The queries a sweep of this logbook makes: one award query per county and a
// master lookup per credited contact of a county with exactly one award row.
double QueriesOfASweep(const Logbook& logbook) {
  static std::map<std::string, double> known;
  if (const auto found = known.find(logbook.name); found != known.end()) return found->second;
  double queries = 0;
  for (qint16 county = 1; county <= 3077; ++county) {
    ++queries;
    if (Common::OpenRecordset(Common::QueryRecordset, extract::AwardQuery(county)) != 1) continue;
    for (const char* field : {"QSO ID - 1", "QSO ID - 2", "QSO ID - 3", "QSO ID - 4", "QSO ID - 5"}) {
      if (!logbook::IsNull(Common::QueryRecordset.Fields(QString::fromLatin1(field)).Value())) ++queries;
    }
  }
  return known[logbook.name] = queries;
}

void CountQueries(benchmark::State& state, double queries) {
  state.counters["queries"] = queries;
  state.counters["s_per_query"] = benchmark::Counter(
      queries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SweepWithWindow(benchmark::State& state, const Logbook& logbook) {
  const auto window = bench::WindowWithLogbook(logbook.file);
  Common::SetDatabasePassword(g_password);
  const double queries = QueriesOfASweep(logbook);
  for (auto _ : state) bench::RunSweep(*window);
  CountQueries(state, queries);
}

void SweepWithoutWindow(benchmark::State& state, const Logbook& logbook) {
  bench::UseLogbook(logbook.file, g_password);
  const double queries = QueriesOfASweep(logbook);
  bench::BlindDisplay display;
  for (auto _ : state) bench::RunSweep(display);
  CountQueries(state, queries);
}

void AwardQuery(benchmark::State& state, const Logbook& logbook) {
  bench::UseLogbook(logbook.file, g_password);
  qint16 county = 0;
  for (auto _ : state) {
    county = static_cast<qint16>(county % 3077 + 1);
    benchmark::DoNotOptimize(Common::OpenRecordset(Common::QueryRecordset, extract::AwardQuery(county)));
  }
  state.SetItemsProcessed(state.iterations());
}

void MasterLookup(benchmark::State& state, const Logbook& logbook) {
  bench::UseLogbook(logbook.file, g_password);
  qint64 step = 0;
  for (auto _ : state) {
    // QSO IDs spread over the whole table, as the award table credits them.
    const qint64 qso = (step++ * 7919) % logbook.contacts + 1;
    benchmark::DoNotOptimize(
        Common::OpenRecordset(Common::QueryRecordset, extract::MasterLookup(), QString::number(qso)));
  }
  state.SetItemsProcessed(state.iterations());
}

void Register(const std::vector<Logbook>& logbooks) {
  for (const Logbook& logbook : logbooks) {
    benchmark::RegisterBenchmark(("sweep_window/" + logbook.name).c_str(), SweepWithWindow, logbook)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("sweep_no_window/" + logbook.name).c_str(), SweepWithoutWindow, logbook)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("award_query/" + logbook.name).c_str(), AwardQuery, logbook)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("master_lookup/" + logbook.name).c_str(), MasterLookup, logbook)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
}

// The sweep without the window over logbooks that differ only in their names and
// folders: what finding the file costs the queries.
void RegisterNamed(const std::vector<Logbook>& logbooks) {
  for (const Logbook& logbook : logbooks) {
    benchmark::RegisterBenchmark(("name_sweep/" + logbook.name).c_str(), SweepWithoutWindow, logbook)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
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
    const std::string run_once = TakeOption(argc, argv, "--run-once");
    const std::string logbooks = TakeOption(argc, argv, "--logbooks");
    const std::string display = TakeOption(argc, argv, "--display");
    const std::string names = TakeOption(argc, argv, "--names");
    if (password_file.empty() || (run_once.empty() == logbooks.empty())) {
      std::fprintf(stderr,
                   "usage: bench_sweep --logbooks DIR [--names DIR] --password-file FILE [benchmark flags]\n"
                   "       bench_sweep --run-once LOGBOOK --password-file FILE [--display window|none]\n");
      return 2;
    }
    g_password = ReadPassword(password_file);
    if (!run_once.empty()) {
      const QString file = QString::fromStdString(run_once);
      if (display == "none") {
        bench::UseLogbook(file, g_password);
        bench::BlindDisplay blind;
        bench::RunSweep(blind);
      } else {
        const auto window = bench::WindowWithLogbook(file);
        Common::SetDatabasePassword(g_password);
        bench::RunSweep(*window);
      }
      return 0;
    }
    Register(FindLogbooks(logbooks));
    if (!names.empty()) RegisterNamed(FindNamedLogbooks(names));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_sweep: %s\n", error.what());
    return 1;
  }
}
