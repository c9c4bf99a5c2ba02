// Full coarse-to-fine runs with the fast and the literal scientists count,
// and, where this build's arithmetic is the x87 unit, the fast runs again
// with the software extended type. After the runs, a table gives the
// nanoseconds a candidate of the fast run and the literal/fast ratio at each
// land size, and the ratio of the largest to the smallest fast run; a second
// table gives the software type's nanoseconds a candidate against the x87
// unit's. The ratios are measured in this one process, so they do not depend
// on how busy the machine was on another day.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "full_run_door.h"
#include "median_reporter.h"

namespace {

using quorvel_bench::Count;
using quorvel_bench::FullRunFigures;

constexpr int kSizes[] = {10000, 50000, 150000, 500000};

void FullRun(benchmark::State& state, FullRunFigures (*run)(std::int32_t, Count), Count count) {
  const auto acres = static_cast<std::int32_t>(state.range(0));
  FullRunFigures figures;
  for (auto _ : state) {
    figures = run(acres, count);
    benchmark::DoNotOptimize(figures.Power);
  }
  state.counters["power"] = figures.Power;
  state.counters["candidates"] = figures.Candidates;
}

void Fast(benchmark::State& state) { FullRun(state, quorvel_bench::OwnFullRun, Count::Fast); }
void Literal(benchmark::State& state) { FullRun(state, quorvel_bench::OwnFullRun, Count::Literal); }

// Medians of several repetitions, so that one disturbed repetition on a
// shared machine does not move the ratios.
void EverySize(benchmark::internal::Benchmark* benchmark) {
  for (int acres : kSizes) benchmark->Arg(acres);
}

BENCHMARK(Fast)->Apply(EverySize)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(
    benchmark::kMillisecond);
// The literal count takes seconds per run on a large gub: one run each.
BENCHMARK(Literal)->Apply(EverySize)->Iterations(1)->Unit(benchmark::kMillisecond);

#if QUORVEL_BENCH_WITH_SOFTWARE
void FastSoftware(benchmark::State& state) {
  FullRun(state, quorvel_bench::SoftwareFullRun, Count::Fast);
}
BENCHMARK(FastSoftware)
    ->Apply(EverySize)
    ->MinTime(0.3)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
#endif

double NanosecondsACandidate(const quorvel::bench::MedianReporter::Figures& run) {
  const double candidates = run.Counters.at("candidates");
  return candidates > 0 ? run.Seconds * 1e9 / candidates : 0.0;
}

// The table of the README's performance section, from this run's medians.
void PrintCountRatios(const quorvel::bench::MedianReporter& runs) {
  std::printf(
      "\n| acres | candidates | fast (ms) | fast (ns a candidate) | literal (ms) | "
      "literal / fast | same power |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|:---:|\n");
  for (int acres : kSizes) {
    const std::string fastKey = "Fast/" + std::to_string(acres);
    const std::string literalKey = "Literal/" + std::to_string(acres);
    if (!runs.Has(fastKey)) continue;
    const auto& fast = runs.At(fastKey);
    std::printf("| %d | %.0f | %.2f | %.0f |", acres, fast.Counters.at("candidates"),
                fast.Seconds * 1e3, NanosecondsACandidate(fast));
    if (runs.Has(literalKey)) {
      const auto& literal = runs.At(literalKey);
      std::printf(" %.0f | %.0f | %s |\n", literal.Seconds * 1e3, literal.Seconds / fast.Seconds,
                  fast.Counters.at("power") == literal.Counters.at("power") ? "yes" : "NO");
    } else {
      std::printf(" | | |\n");
    }
  }
  if (runs.Has("Fast/10000") && runs.Has("Fast/500000")) {
    // The floor of this ratio is the ratio of candidates, 38,199 / 19,677 = 1.94.
    std::printf("\nfast run at 500,000 acres / fast run at 10,000 acres: %.2f\n",
                runs.At("Fast/500000").Seconds / runs.At("Fast/10000").Seconds);
  }
}

#if QUORVEL_BENCH_WITH_SOFTWARE
double CpuNanosecondsACandidate(const quorvel::bench::MedianReporter::Figures& run) {
  const double candidates = run.Counters.at("candidates");
  return candidates > 0 ? run.CpuSeconds * 1e9 / candidates : 0.0;
}
#endif

// The software extended type against this build's own, fast runs both, in
// processor time: the two are timed one after the other, and a busy machine
// takes the processor from a run without adding to its processor time.
void PrintArithmeticRatios(const quorvel::bench::MedianReporter& runs) {
#if QUORVEL_BENCH_WITH_SOFTWARE
  if (!runs.Has("FastSoftware/10000") && !runs.Has("FastSoftware/500000")) return;
  std::printf("\n| acres | %s (ns a candidate) | %s (ns a candidate) | %s / %s | same power |\n",
              quorvel_bench::OwnArithmetic(), quorvel_bench::SoftwareArithmetic(),
              quorvel_bench::SoftwareArithmetic(), quorvel_bench::OwnArithmetic());
  std::printf("|---:|---:|---:|---:|:---:|\n");
  for (int acres : kSizes) {
    const std::string ownKey = "Fast/" + std::to_string(acres);
    const std::string softwareKey = "FastSoftware/" + std::to_string(acres);
    if (!runs.Has(ownKey) || !runs.Has(softwareKey)) continue;
    const auto& own = runs.At(ownKey);
    const auto& software = runs.At(softwareKey);
    std::printf("| %d | %.0f | %.0f | %.2f | %s |\n", acres, CpuNanosecondsACandidate(own),
                CpuNanosecondsACandidate(software), software.CpuSeconds / own.CpuSeconds,
                own.Counters.at("power") == software.Counters.at("power") ? "yes" : "NO");
  }
#else
  (void)runs;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // The repetitions of every benchmark in a random order among each other's,
  // so that a stretch of a busy machine falls on both types alike.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaving.data());
  int count = static_cast<int>(arguments.size());
  return quorvel::bench::RunThenSummarise(count, arguments.data(), [](const auto& runs) {
    PrintCountRatios(runs);
    PrintArithmeticRatios(runs);
  });
}
