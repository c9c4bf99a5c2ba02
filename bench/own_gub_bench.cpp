// The gub's own buildings on the largest land, beside one single run there,
// all in this one process: how good the best mix of 490,000 acres is at
// 500,000 (a run and one evaluation), and one step of growing without razing
// from 490,000 to 500,000 acres (the normal search at 500,000 and the search
// that keeps every building), from that mix and from two that press against
// a bound. The summary gives each in single runs, so that the figure does
// not depend on how fast or how busy the machine was.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "median_reporter.h"
#include "optimiser/gub_settings.h"
#include "optimiser/run_optimiser.h"
#include "services/mix_evaluation.h"
#include "services/own_gub.h"

namespace {

using quorvel::BuildingMix;
using quorvel::OptimiserSettings;

constexpr std::int32_t kLargestLand = 500000;
constexpr std::int32_t kGrownFrom = 490000;

OptimiserSettings GinAt(std::int32_t acres) {
  quorvel::GubSettings gub;
  gub.Acres = acres;
  return quorvel::ForRun(gub);
}

// The mix a player who followed the program has at 490,000 acres.
const BuildingMix& BestAt490k() {
  static const BuildingMix mix = quorvel::MixOf(quorvel::RunOptimiser(GinAt(kGrownFrom)));
  return mix;
}

// Mixes that press against a bound: no libraries at all, or too many
// universities for the larger land.
BuildingMix Pressing(std::int64_t kind) {
  const BuildingMix& best = BestAt490k();
  if (kind == 1) return {best.LeyLines + best.Libraries, best.Universities, 0};
  return {best.LeyLines - best.Universities / 4, best.Universities * 5 / 4, best.Libraries};
}

void SingleRun(benchmark::State& state) {
  const OptimiserSettings settings = GinAt(kLargestLand);
  for (auto _ : state) benchmark::DoNotOptimize(quorvel::RunOptimiser(settings).Result.BestPower);
}

void HowGood(benchmark::State& state) {
  const OptimiserSettings settings = GinAt(kLargestLand);
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvel::HowGoodIsIt(settings, BestAt490k()).ShareTenths);
  }
}

// state.range(0): 0 the best mix of 490,000 acres, 1 and 2 the pressing ones.
void KeptStep(benchmark::State& state) {
  const OptimiserSettings settings = GinAt(kGrownFrom);
  const BuildingMix own = state.range(0) == 0 ? BestAt490k() : Pressing(state.range(0));
  quorvel::KeptSearchCounts counts;
  for (auto _ : state) {
    const quorvel::KeptGrowth growth = quorvel::GrowWithoutRazing(settings, own, kLargestLand);
    counts = growth.Counts;
    benchmark::DoNotOptimize(growth.Kept.Result.BestPower);
  }
  state.counters["boxes"] = static_cast<double>(counts.Boxes);
  state.counters["evaluations"] = static_cast<double>(counts.Evaluations);
}

BENCHMARK(SingleRun)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(HowGood)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(KeptStep)
    ->ArgName("own")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The figures of docs/performance.md, from this run's medians, against the goals:
// how good within 1.5 single runs, a step within 10.
void PrintSummary(const quorvel::bench::MedianReporter& runs) {
  if (!runs.Has("SingleRun/")) return;
  const double single = runs.At("SingleRun/").Seconds;
  std::printf("\none single run at 500,000 acres: %.2f ms\n", single * 1e3);
  if (runs.Has("HowGood/")) {
    const double seconds = runs.At("HowGood/").Seconds;
    std::printf(
        "how good the best mix of 490,000 acres is at 500,000: %.2f ms, %.2f single runs "
        "(goal 1.5)\n",
        seconds * 1e3, seconds / single);
  }
  for (const auto& [key, shown] :
       {std::pair{"KeptStep/own:0", "from the best mix of 490,000 acres"},
        std::pair{"KeptStep/own:1", "from it without libraries"},
        std::pair{"KeptStep/own:2", "from it with a quarter more universities"}}) {
    if (!runs.Has(key)) continue;
    const auto& step = runs.At(key);
    std::printf(
        "a step to 500,000 acres keeping every building %s: %.2f ms, %.2f single runs "
        "(goal 10), %.0f boxes, %.0f evaluations\n",
        shown, step.Seconds * 1e3, step.Seconds / single, step.Counters.at("boxes"),
        step.Counters.at("evaluations"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return quorvel::bench::RunThenSummarise(argc, argv, PrintSummary);
}
