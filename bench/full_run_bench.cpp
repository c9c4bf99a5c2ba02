// Full coarse-to-fine runs with the fast and the literal scientists count.
// After the runs, a table gives the nanoseconds a candidate of the fast run
// and the literal/fast ratio at each land size, and the ratio of the largest
// to the smallest fast run: the ratios are measured in this one process, so
// they do not depend on how busy the machine was on another day.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "median_reporter.h"
#include "optimiser/run_optimiser.h"

namespace {

using quorvel::ScientistsCountMethod;

constexpr int kSizes[] = {10000, 50000, 150000, 500000};

void FullRun(benchmark::State& state, ScientistsCountMethod method) {
  quorvel::OptimiserSettings settings;
  settings.Acres = static_cast<std::int32_t>(state.range(0));
  const quorvel::FixedOptimiserInputs inputs(settings);
  quorvel::RunOutcome outcome;
  for (auto _ : state) {
    outcome = quorvel::RunSynchronously(inputs, method);
    benchmark::DoNotOptimize(outcome.Result.BestPower);
  }
  state.counters["power"] = outcome.Result.BestPower;
  state.counters["candidates"] = outcome.EvaluationsDone;
}

void Fast(benchmark::State& state) { FullRun(state, ScientistsCountMethod::Fast); }
void Literal(benchmark::State& state) { FullRun(state, ScientistsCountMethod::Literal); }

// Medians of several repetitions, so that one disturbed repetition on a
// shared machine does not move the ratios.
void EverySize(benchmark::internal::Benchmark* benchmark) {
  for (int acres : kSizes) benchmark->Arg(acres);
}

BENCHMARK(Fast)->Apply(EverySize)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(
    benchmark::kMillisecond);
// The literal count takes seconds per run on a large gub: one run each.
BENCHMARK(Literal)->Apply(EverySize)->Iterations(1)->Unit(benchmark::kMillisecond);

// The table of the README's performance section, from this run's medians.
void PrintRatios(const quorvel::bench::MedianReporter& runs) {
  std::printf(
      "\n| acres | candidates | fast (ms) | fast (ns a candidate) | literal (ms) | "
      "literal / fast | same power |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|:---:|\n");
  for (int acres : kSizes) {
    const std::string fastKey = "Fast/" + std::to_string(acres);
    const std::string literalKey = "Literal/" + std::to_string(acres);
    if (!runs.Has(fastKey)) continue;
    const auto& fast = runs.At(fastKey);
    const double candidates = fast.Counters.at("candidates");
    std::printf("| %d | %.0f | %.2f | %.0f |", acres, candidates, fast.Seconds * 1e3,
                candidates > 0 ? fast.Seconds * 1e9 / candidates : 0.0);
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

}  // namespace

int main(int argc, char** argv) {
  return quorvel::bench::RunThenSummarise(argc, argv, PrintRatios);
}
