// Full coarse-to-fine runs with the fast and the literal scientists count.
// After the runs, a table gives the nanoseconds a candidate of the fast run
// and the literal/fast ratio at each land size, and the ratio of the largest
// to the smallest fast run: the ratios are measured in this one process, so
// they do not depend on how busy the machine was on another day.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
BENCHMARK(Fast)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(150000)
    ->Arg(500000)
    ->MinTime(0.3)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
// The literal count takes seconds per run on a large gub: one run each.
BENCHMARK(Literal)->Arg(10000)->Arg(50000)->Arg(150000)->Arg(500000)->Iterations(1)->Unit(
    benchmark::kMillisecond);

// Passes every run on to the console and keeps its time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string key = run.run_name.function_name + "/" + run.run_name.args;
      seconds_[key] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      power_[key] = run.counters.count("power") ? run.counters.at("power").value : -1;
      candidates_[key] = run.counters.count("candidates") ? run.counters.at("candidates").value : 0;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf(
        "\n| acres | candidates | fast (ms) | fast (ns a candidate) | literal (ms) | "
        "literal / fast | same power |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|:---:|\n");
    for (int acres : kSizes) {
      const std::string fast = "Fast/" + std::to_string(acres);
      const std::string literal = "Literal/" + std::to_string(acres);
      if (!seconds_.count(fast)) continue;
      const double candidates = candidates_.at(fast);
      std::printf("| %d | %.0f | %.2f | %.0f |", acres, candidates, seconds_.at(fast) * 1e3,
                  candidates > 0 ? seconds_.at(fast) * 1e9 / candidates : 0.0);
      if (seconds_.count(literal)) {
        std::printf(" %.0f | %.0f | %s |\n", seconds_.at(literal) * 1e3,
                    seconds_.at(literal) / seconds_.at(fast),
                    power_.at(fast) == power_.at(literal) ? "yes" : "NO");
      } else {
        std::printf(" | | |\n");
      }
    }
    const std::string small = "Fast/10000";
    const std::string large = "Fast/500000";
    if (seconds_.count(small) && seconds_.count(large)) {
      // The floor of this ratio is the ratio of candidates, 38,199 / 19,677 = 1.94.
      std::printf("\nfast run at 500,000 acres / fast run at 10,000 acres: %.2f\n",
                  seconds_.at(large) / seconds_.at(small));
    }
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> power_;
  std::map<std::string, double> candidates_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
