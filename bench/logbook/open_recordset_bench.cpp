// SPDX-License-Identifier: GPL-3.0-or-later
// What the logbook layer costs: each query of the program run once through
// Common::OpenRecordset and once straight on jet::Database (open the file anew,
// run, read the fields), on a realistic logbook. The difference between a pair is
// what OpenRecordset adds per query; the target is under 5 µs. Building and
// reading the connection string, its largest part, is timed on its own as well.
//
//   logbook_bench --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//
// and compare the "min" lines of each pair.
//
// The logbook is written once by the writer library and kept under the build tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/file_cache.h"
#include "jetwriter/jet_writer.h"
#include "logbook/connection.h"
#include "logbook/logbook_db.h"
#include "make-logbook/logbook_generator.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPassword[] = "k3x9m2pq";

const fs::path& LogbookFolder() {
  static const fs::path folder = [] {
    const fs::path directory = fs::path(VP_BENCH_DATA_DIR) / "logbook-20000";
    const fs::path file = directory / logbook_maker::logbook_file_name("QZ7AB");
    if (!fs::exists(file)) {
      fs::create_directories(directory);
      logbook_maker::LogbookOptions options;
      options.password = kPassword;
      jetwriter::write_database(logbook_maker::make_logbook(options), file);
    }
    return directory;
  }();
  return folder;
}

void UseLogbook() {
  Common::DataFolder = QString::fromStdU16String(LogbookFolder().u16string()) + u'/';
  Common::CallSign = QStringLiteral("QZ7AB");
  Common::SetDatabasePassword(QString::fromLatin1(kPassword));
}

const QString kAward = QStringLiteral(
    "SELECT [Book - Varlo - Pemdu].[QSO ID - 1] , [Book - Varlo - Pemdu].[QSO ID - 2] , "
    "[Book - Varlo - Pemdu].[QSO ID - 3] , [Book - Varlo - Pemdu].[QSO ID - 4] , "
    "[Book - Varlo - Pemdu].[QSO ID - 5] FROM  [Book - Varlo - Pemdu] WHERE [Book - Varlo - Pemdu].[COUNTY ID] = ");
const QString kMaster = QStringLiteral(
    "SELECT [QSO - Master].[Call], [QSO - Master].[Date] FROM [QSO - Master] "
    "WHERE [QSO - Master].[QSO ID] = ?");

// A credited county and the QSO ID of its first slot.
struct Credited {
  QString county;
  QString qso;
};

const Credited& CreditedCounty() {
  static const Credited credited = [] {
    UseLogbook();
    const logbook::RunFileCache run;
    for (int county = 1; county <= 3077; ++county) {
      if (Common::OpenRecordset(Common::QueryRecordset, kAward + QString::number(county)) != 1) continue;
      const auto value = Common::QueryRecordset.Fields(QStringLiteral("QSO ID - 1")).Value();
      if (const auto* qso = std::get_if<qint32>(&value))
        return Credited{QString::number(county), QString::number(*qso)};
    }
    throw std::runtime_error("the benchmark logbook credits no county");
  }();
  return credited;
}

jet::Result EngineQuery(const QString& sql, const std::optional<QString>& parameter) {
  static jet::FileCache cache;  // the benchmark's run
  const fs::path file = LogbookFolder() / logbook_maker::logbook_file_name("QZ7AB");
  jet::Database database = jet::Database::open(jet::NativeFileName{file.string()}, u"k3x9m2pq", cache);
  std::optional<std::u16string> value;
  if (parameter) value = parameter->toStdU16String();
  return database.execute(sql.toStdU16String(), value);
}

void BM_AwardQuery_Engine(benchmark::State& state) {
  const QString sql = kAward + CreditedCounty().county;
  for (auto _ : state) {
    jet::Result result = EngineQuery(sql, std::nullopt);
    benchmark::DoNotOptimize(result.rows.at(0).at(0));
  }
}

void BM_AwardQuery_OpenRecordset(benchmark::State& state) {
  const QString sql = kAward + CreditedCounty().county;
  UseLogbook();
  const logbook::RunFileCache run;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Common::OpenRecordset(Common::QueryRecordset, sql));
    benchmark::DoNotOptimize(Common::QueryRecordset.Fields(QStringLiteral("QSO ID - 1")).Value());
  }
}

void BM_MasterLookup_Engine(benchmark::State& state) {
  const Credited& credited = CreditedCounty();
  for (auto _ : state) {
    jet::Result result = EngineQuery(kMaster, credited.qso);
    benchmark::DoNotOptimize(result.rows.at(0).at(0));
    benchmark::DoNotOptimize(result.rows.at(0).at(1));
  }
}

void BM_MasterLookup_OpenRecordset(benchmark::State& state) {
  const Credited& credited = CreditedCounty();
  UseLogbook();
  const logbook::RunFileCache run;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Common::OpenRecordset(Common::QueryRecordset, kMaster, credited.qso));
    benchmark::DoNotOptimize(Common::QueryRecordset.Fields(QStringLiteral("Call")).Value());
    benchmark::DoNotOptimize(Common::QueryRecordset.Fields(QStringLiteral("Date")).Value());
  }
}

// The layer's own step before the engine opens the file: the path and the
// connection string built and read back.
void BM_ConnectionString(benchmark::State& state) {
  UseLogbook();
  for (auto _ : state) {
    const QString password = Common::DatabasePassword();
    const logbook::ConnectionString connection(
        logbook::LogbookPathPieces(Common::DataFolder, Common::CallSign), password);
    const logbook::ConnectionSettings settings(connection.View());
    benchmark::DoNotOptimize(settings.data_source.data());
  }
}

// On a shared machine the median drifts with the load; the fastest repetition
// shows the cost itself.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

BENCHMARK(BM_AwardQuery_Engine)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_AwardQuery_OpenRecordset)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_MasterLookup_Engine)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_MasterLookup_OpenRecordset)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_ConnectionString)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
