// A comparison of every kind (--compare all) on the largest land, 500,000
// acres without canals and norak: its 15 runs on one thread and on every
// core, next to the player's own single run, all in this one process. The
// summary gives the comparison's time in single runs, so that the figure
// does not depend on how fast or how busy the machine was.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

#include "median_reporter.h"
#include "optimiser/run_optimiser.h"
#include "services/comparison.h"

namespace {

using quorvel::ComparisonKind;
using quorvel::GubSettings;

GubSettings LargestLandWithoutCanalsAndNorak() {
  GubSettings gub;
  gub.Acres = 500000;
  gub.Facilities.Canals = false;
  gub.Facilities.Norak = false;
  gub.ScienceMode = quorvel::ResearchMode::NoPoints;
  return gub;
}

void SingleRun(benchmark::State& state) {
  const quorvel::OptimiserSettings settings = quorvel::ForRun(LargestLandWithoutCanalsAndNorak());
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvel::RunOptimiser(settings).Result.BestPower);
  }
}

// state.range(0) threads; 0 is every core.
void CompareAll(benchmark::State& state) {
  quorvel::OrderedRunsOptions options;
  options.Threads = static_cast<unsigned>(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto compared =
        quorvel::CompareSettings(LargestLandWithoutCanalsAndNorak(), ComparisonKind::All, options);
    rows = compared.size();
    benchmark::DoNotOptimize(compared.back().Outcome.Result.BestPower);
  }
  state.counters["runs"] = static_cast<double>(rows);
}

// The CPU column is the whole process's, workers included.
BENCHMARK(SingleRun)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CompareAll)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The figures of docs/performance.md, from this run's medians.
void PrintSummary(const quorvel::bench::MedianReporter& runs) {
  if (!runs.Has("SingleRun/")) return;
  const double single = runs.At("SingleRun/").Seconds;
  std::printf("\none single run at 500,000 acres: %.2f ms\n", single * 1e3);
  for (const auto& [key, shown] : {std::pair{"CompareAll/threads:1", "1 thread"},
                                   std::pair{"CompareAll/threads:0", "every core"}}) {
    if (!runs.Has(key)) continue;
    const auto& compare = runs.At(key);
    const double count = compare.Counters.count("runs") ? compare.Counters.at("runs") : 0;
    std::printf("--compare all (%.0f runs) on %s: %.2f ms, %.2f single runs\n", count, shown,
                compare.Seconds * 1e3, compare.Seconds / single);
  }
  if (runs.Has("CompareAll/threads:0")) {
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return quorvel::bench::RunThenSummarise(argc, argv, PrintSummary);
}
