// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program's queries take: on a 300,000-contact logbook, one county's
// award lookup by COUNTY ID and its five master lookups by QSO ID, each opening the
// database anew as the program does. The target is a median under 25 µs per
// query, opening included. For scale, the same run times mdb-export dumping the
// master table of the same file.
//
//   jet_bench [--benchmark_repetitions=N]
//
// The logbook is written by the writer library and kept under the build tree
// until the benchmark is rebuilt.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "jet/database.h"
#include "jet/file_cache.h"
#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"

namespace {

namespace fs = std::filesystem;

constexpr char16_t kPassword[] = u"k3yw0rds";
constexpr std::size_t kContacts = 300000;

const fs::path& logbook() {
  static const fs::path path = [] {
    const fs::path directory = fs::path(VP_BENCH_DATA_DIR) / "jet-300000";
    const fs::path file = directory / logbook_maker::logbook_file_name("QZ7AB");
    // Remade when the benchmark was rebuilt, which it is when the writer changes.
    std::error_code ignored;
    if (!fs::exists(file) ||
        fs::last_write_time(file, ignored) < fs::last_write_time("/proc/self/exe", ignored)) {
      fs::create_directories(directory);
      logbook_maker::LogbookOptions options;
      options.qsos = kContacts;
      options.credited = 12000;
      options.password = "k3yw0rds";
      jetwriter::write_database(logbook_maker::make_logbook(options), file);
    }
    return file;
  }();
  return path;
}

// Each opens the logbook anew, through the one file cache of the benchmark's run.
jet::Database open_logbook() {
  static jet::FileCache cache;
  return jet::Database::open(jet::NativeFileName{logbook().string()}, kPassword, cache);
}

const std::u16string kAward =
    u"SELECT [QSO ID - 1], [QSO ID - 2], [QSO ID - 3], [QSO ID - 4], [QSO ID - 5] "
    u"FROM [Book - Varlo - Pemdu] WHERE [COUNTY ID] = ";
const std::u16string kMaster = u"SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?";

std::u16string digits(long value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// A county whose five slots are all credited, so that it makes all six queries.
struct County {
  std::u16string id;
  std::u16string qso_ids[5];
};

const County& full_county() {
  static const County county = [] {
    for (int id = 1; id <= 3077; ++id) {
      jet::Database database = open_logbook();
      const jet::Result award = database.execute(kAward + digits(id));
      if (award.rows.size() != 1) continue;
      County found{digits(id), {}};
      bool full = true;
      for (std::size_t slot = 0; slot < 5; ++slot) {
        const auto* qso = std::get_if<std::int32_t>(&award.rows[0][slot]);
        if (!qso) {
          full = false;
          break;
        }
        found.qso_ids[slot] = digits(*qso);
      }
      if (full) return found;
    }
    throw std::runtime_error("the benchmark logbook has no county with five credits");
  }();
  return county;
}

void OneCountysSixQueries(benchmark::State& state) {
  const County& county = full_county();
  const std::u16string award_sql = kAward + county.id;
  for (auto _ : state) {
    {
      jet::Database database = open_logbook();
      jet::Result award = database.execute(award_sql);
      benchmark::DoNotOptimize(award);
    }
    for (const auto& qso : county.qso_ids) {
      jet::Database database = open_logbook();
      jet::Result master = database.execute(kMaster, qso);
      if (master.rows.size() != 1) state.SkipWithError("a master lookup found no row");
      benchmark::DoNotOptimize(master);
    }
  }
  // Time per query, opening included: the figure the 25 µs target is about.
  state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * 6,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OneCountysSixQueries)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void OpenOnly(benchmark::State& state) {
  for (auto _ : state) {
    jet::Database database = open_logbook();
    benchmark::DoNotOptimize(database);
  }
}
BENCHMARK(OpenOnly)->Unit(benchmark::kMicrosecond);

// mdb-export writing every row of the master table, for comparison (one run of
// the tool per iteration, its output thrown away).
void MdbExportMasterTable(benchmark::State& state) {
  const std::string file = logbook().string();
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      const int null_device = ::open("/dev/null", O_WRONLY);
      dup2(null_device, STDOUT_FILENO);
      dup2(null_device, STDERR_FILENO);
      execlp("mdb-export", "mdb-export", file.c_str(), "QSO - Master", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("mdb-export failed");
  }
}
BENCHMARK(MdbExportMasterTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
