// SPDX-License-Identifier: GPL-3.0-or-later
// How long the writer takes to make a logbook of the benchmark size (300,000
// contacts, 12,000 credited) and of the default size, written to a temporary file.
//
//   build/bench/writer/bench_writer [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "jetwriter/jet_writer.h"
#include "make-logbook/logbook_generator.h"

namespace {

void make_logbook_file(benchmark::State& state) {
  const auto qsos = static_cast<std::size_t>(state.range(0));
  const auto credited = static_cast<std::size_t>(state.range(1));
  const auto file =
      std::filesystem::temp_directory_path() / ("bench-writer-" + std::to_string(::getpid()) + ".mdb");
  for (auto _ : state) {
    jetwriter::write_database(logbook_maker::make_logbook({"QZ7AB", "k3v9x2ma", 1, qsos, credited}), file);
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(qsos), benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(file);
}

BENCHMARK(make_logbook_file)
    ->Args({300000, 12000})
    ->Args({20000, 8000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
