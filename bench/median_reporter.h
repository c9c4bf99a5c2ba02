#pragma once
// What the benchmarks share: a reporter that passes every run on to the
// console and keeps, for each benchmark ("Name/args"), the median's times and
// counters, and a main that prints a summary from them once every selected
// benchmark has run. The summaries compare figures of this one process, so
// their ratios do not depend on how busy the machine was on another day.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorvel::bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Figures {
    double Seconds = 0;     // on the clock, per iteration
    double CpuSeconds = 0;  // processor time, per iteration
    std::map<std::string, double> Counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Medians of repetitions, so that one disturbed repetition on a
      // shared machine does not move the summary; single runs as they are.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      Figures& figures = figures_[run.run_name.function_name + "/" + run.run_name.args];
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      figures.Seconds = run.GetAdjustedRealTime() / unit;
      figures.CpuSeconds = run.GetAdjustedCPUTime() / unit;
      for (const auto& [name, counter] : run.counters) figures.Counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Has(const std::string& key) const { return figures_.contains(key); }
  const Figures& At(const std::string& key) const { return figures_.at(key); }

 private:
  std::map<std::string, Figures> figures_;
};

// Runs the benchmarks the command line selects, then the summary.
inline int RunThenSummarise(int argc, char** argv,
                            const std::function<void(const MedianReporter&)>& summary) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace quorvel::bench
