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

#include "job/plan_thread.h"
#include "median_reporter.h"
#include "optimiser/run_optimiser.h"
#include "services/growth_plan.h"

namespace {

using quorvel::LandRange;
using quorvel::OptimiserSettings;
using quorvel::RunOutcome;

constexpr LandRange kRange{10000, 500000, 1000};
constexpr LandRange kEverySize{10000, 500000, 1};

// Sums the power so that no row can be optimised away.
class SummingObserver : public quorvel::RowsObserver<RunOutcome> {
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
  quorvel::OrderedRunsOptions options;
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
      const quorvel::RowsDelivery<quorvel::ResultRow> delivery = plan.Take();
      rows += static_cast<std::int64_t>(delivery.Rows.size());
      if (delivery.State != quorvel::JobState::Running) break;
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
  quorvel::OrderedRunsOptions options;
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

// The figures of docs/performance.md, from this run's medians.
void PrintSummary(const quorvel::bench::MedianReporter& runs) {
  if (runs.Has("PlainLoop/") && runs.Has("Plan/threads:1") && runs.Has("Plan/threads:0")) {
    const auto& loop = runs.At("PlainLoop/");
    const auto& one = runs.At("Plan/threads:1");
    const auto& all = runs.At("Plan/threads:0");
    std::printf(
        "\n491 sizes: plain loop %.2f s, plan on 1 thread %.2f s, "
        "plan on %u cores %.2f s\n",
        loop.Seconds, one.Seconds, std::thread::hardware_concurrency(), all.Seconds);
    std::printf(
        "plan on 1 thread / plain loop: %.3f on the clock, %.3f in processor time "
        "(the plan's own cost)\n",
        one.Seconds / loop.Seconds, one.CpuSeconds / loop.CpuSeconds);
    std::printf("plain loop / plan on every core: %.2f (the speed-up)\n",
                loop.Seconds / all.Seconds);
  }
  if (runs.Has("WindowPlan/")) {
    std::printf("491 sizes as the planner window runs them: %.2f s\n",
                runs.At("WindowPlan/").Seconds);
  }
  for (const auto& [key, shown] : {std::pair{"PlanAlone/threads:1", "1 thread"},
                                   std::pair{"PlanAlone/threads:0", "every core"}}) {
    if (!runs.Has(key)) continue;
    std::printf("the plan alone on %s: %.2f us a row\n", shown,
                runs.At(key).Seconds / static_cast<double>(kEverySize.Count()) * 1e6);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return quorvel::bench::RunThenSummarise(argc, argv, PrintSummary);
}
