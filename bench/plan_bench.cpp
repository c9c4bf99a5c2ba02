// The growth plan over 491 land sizes (10,000 to 500,000 acres in steps of
// 1,000) through the plan core, on one thread and on every core, next to the
// same 491 runs in a plain loop, and as the planner window runs it: on its
// plan thread at the lowest priority, its rows taken every 50 ms. After the runs, a short summary
// gives what the plan costs over the loop (its own overhead) and how much faster it is on every
// core, all measured in this one process. The overhead is also given in processor time of the whole
// process, which another program running on the same cores disturbs far less than the time on the
// clock.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/plan_thread.h"
#include "optimiser/growth_plan.h"
#include "optimiser/run_optimiser.h"

namespace {

using quorvel::LandRange;
using quorvel::OptimiserSettings;
using quorvel::RunOutcome;

constexpr LandRange kRange{10000, 500000, 1000};
constexpr LandRange kEverySize{10000, 500000, 1};

// Sums the power so that no row can be optimised away.
class SummingObserver : public quorvel::PlanObserver {
 public:
  void OnRow(const RunOutcome& outcome) override {
    power += outcome.Result.BestPower;
    ++rows;
  }
  std::int64_t power = 0;
  std::int64_t rows = 0;
};

void PlainLoop(benchmark::State& state) {
  const OptimiserSettings settings;
  std::int64_t power = 0;
  for (auto _ : state) {
    power = 0;
    for (std::int64_t i = 0; i < kRange.Count(); ++i) {
      OptimiserSettings at = settings;
      at.Acres = kRange.At(i);
      power += quorvel::RunOptimiser(at).Result.BestPower;
    }
    benchmark::DoNotOptimize(power);
  }
  state.counters["sizes"] = static_cast<double>(kRange.Count());
  state.counters["power"] = static_cast<double>(power);
}

// state.range(0) threads; 0 is every core.
void Plan(benchmark::State& state) {
  quorvel::PlanOptions options;
  options.Threads = static_cast<unsigned>(state.range(0));
  SummingObserver observer;
  for (auto _ : state) {
    observer = SummingObserver();
    quorvel::RunGrowthPlan(OptimiserSettings{}, kRange, observer, options);
    benchmark::DoNotOptimize(observer.power);
  }
  state.counters["sizes"] = static_cast<double>(observer.rows);
  state.counters["power"] = static_cast<double>(observer.power);
}

// The planner window's way: a plan thread on every core, emptied as often
// as the window's timer looks.
void WindowPlan(benchmark::State& state) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    quorvel::PlanThread plan(OptimiserSettings{}, kRange);
    rows = 0;
    while (true) {
      const quorvel::PlanDelivery delivery = plan.Take();
      rows += static_cast<std::int64_t>(delivery.Rows.size());
      if (delivery.State != quorvel::PlanState::Running) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    benchmark::DoNotOptimize(rows);
  }
  state.counters["sizes"] = static_cast<double>(rows);
}

// The plan's own cost per row: every size from 10,000 to 500,000 acres with a
// run that does nothing but name its land, so that only the hand-offs, the
// reorder window and the waking of the caller are left to time.
void PlanAlone(benchmark::State& state) {
  quorvel::PlanOptions options;
  options.Threads = static_cast<unsigned>(state.range(0));
  options.Run = [](const OptimiserSettings& settings) {
    RunOutcome outcome;
    outcome.Acres = settings.Acres;
    return outcome;
  };
  SummingObserver observer;
  for (auto _ : state) {
    observer = SummingObserver();
    quorvel::RunGrowthPlan(OptimiserSettings{}, kEverySize, observer, options);
    benchmark::DoNotOptimize(observer.rows);
  }
  state.SetItemsProcessed(state.iterations() * kEverySize.Count());
}

// A plan takes a second or more: a few single iterations, the median kept.
// The CPU column is the whole process's, workers included.
BENCHMARK(PlainLoop)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Plan)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowPlan)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlanAlone)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Passes every run on to the console and keeps the medians.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string key = run.run_name.function_name + "/" + run.run_name.args;
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      seconds_[key] = run.GetAdjustedRealTime() / unit;
      cpuSeconds_[key] = run.GetAdjustedCPUTime() / unit;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintSummary() const {
    if (Has("PlainLoop/") && Has("Plan/threads:1") && Has("Plan/threads:0")) {
      const double loop = seconds_.at("PlainLoop/");
      const double one = seconds_.at("Plan/threads:1");
      const double all = seconds_.at("Plan/threads:0");
      std::printf(
          "\n491 sizes: plain loop %.2f s, plan on 1 thread %.2f s, "
          "plan on %u cores %.2f s\n",
          loop, one, std::thread::hardware_concurrency(), all);
      std::printf(
          "plan on 1 thread / plain loop: %.3f on the clock, %.3f in processor time "
          "(the plan's own cost)\n",
          one / loop, cpuSeconds_.at("Plan/threads:1") / cpuSeconds_.at("PlainLoop/"));
      std::printf("plain loop / plan on every core: %.2f (the speed-up)\n", loop / all);
    }
    if (Has("WindowPlan/")) {
      std::printf("491 sizes as the planner window runs them: %.2f s\n",
                  seconds_.at("WindowPlan/"));
    }
    for (const auto& [key, shown] : {std::pair{"PlanAlone/threads:1", "1 thread"},
                                     std::pair{"PlanAlone/threads:0", "every core"}}) {
      if (!Has(key)) continue;
      std::printf("the plan alone on %s: %.2f us a row\n", shown,
                  seconds_.at(key) / static_cast<double>(kEverySize.Count()) * 1e6);
    }
  }

 private:
  bool Has(const std::string& key) const { return seconds_.contains(key); }

  std::map<std::string, double> seconds_;
  std::map<std::string, double> cpuSeconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
