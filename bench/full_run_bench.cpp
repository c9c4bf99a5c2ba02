// Full coarse-to-fine runs: filtered (double precision with a proven error
// bound, extended precision only where it cannot decide), exact (every
// candidate in extended precision) and literal (the scientists counted one at
// a time), and, where this build's arithmetic is the x87 unit, the filtered
// and exact runs again with the software extended type. After the runs,
// tables give the nanoseconds a candidate and the ratios between the methods
// at each land size, the software type against the x87 unit, and how often
// the filter left a candidate to the exact arithmetic, race by race. The
// ratios are measured in this one process, so they do not depend on how busy
// the machine was on another day.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "full_run_door.h"
#include "median_reporter.h"

namespace {

using quorvel_bench::FullRunFigures;
using quorvel_bench::Method;

constexpr int kSizes[] = {10000, 50000, 150000, 500000};

void FullRun(benchmark::State& state, FullRunFigures (*run)(std::int32_t, Method, int),
             Method method) {
  const auto acres = static_cast<std::int32_t>(state.range(0));
  FullRunFigures figures;
  for (auto _ : state) {
    figures = run(acres, method, 0);
    benchmark::DoNotOptimize(figures.Power);
  }
  state.counters["power"] = figures.Power;
  state.counters["candidates"] = figures.Candidates;
  state.counters["exact"] = static_cast<double>(figures.Exact);
}

void Filtered(benchmark::State& state) {
  FullRun(state, quorvel_bench::OwnFullRun, Method::Filtered);
}
void Exact(benchmark::State& state) { FullRun(state, quorvel_bench::OwnFullRun, Method::Exact); }
void Literal(benchmark::State& state) {
  FullRun(state, quorvel_bench::OwnFullRun, Method::Literal);
}

// Medians of several repetitions, so that one disturbed repetition on a
// shared machine does not move the ratios.
void EverySize(benchmark::internal::Benchmark* benchmark) {
  for (int acres : kSizes) benchmark->Arg(acres);
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
  benchmark->Apply(EverySize)->MinTime(0.3)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(
      benchmark::kMillisecond);
}

BENCHMARK(Filtered)->Apply(Repeated);
BENCHMARK(Exact)->Apply(Repeated);
// The literal count takes seconds per run on a large gub: one run each.
BENCHMARK(Literal)->Apply(EverySize)->Iterations(1)->Unit(benchmark::kMillisecond);

#if QUORVEL_BENCH_WITH_SOFTWARE
void FilteredSoftware(benchmark::State& state) {
  FullRun(state, quorvel_bench::SoftwareFullRun, Method::Filtered);
}
void ExactSoftware(benchmark::State& state) {
  FullRun(state, quorvel_bench::SoftwareFullRun, Method::Exact);
}
BENCHMARK(FilteredSoftware)->Apply(Repeated);
BENCHMARK(ExactSoftware)->Apply(Repeated);
#endif

using Figures = quorvel::bench::MedianReporter::Figures;

double NanosecondsACandidate(const Figures& run) {
  const double candidates = run.Counters.at("candidates");
  return candidates > 0 ? run.Seconds * 1e9 / candidates : 0.0;
}

double CpuNanosecondsACandidate(const Figures& run) {
  const double candidates = run.Counters.at("candidates");
  return candidates > 0 ? run.CpuSeconds * 1e9 / candidates : 0.0;
}

std::string Key(const char* name, int acres) { return name + ("/" + std::to_string(acres)); }

// The methods side by side, from this run's medians.
void PrintMethodRatios(const quorvel::bench::MedianReporter& runs) {
  std::printf(
      "\n| acres | candidates | filtered (ms) | filtered (ns a candidate) | exact (ns a candidate) "
      "| exact / filtered | literal (ms) | literal / filtered | same power |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|:---:|\n");
  for (int acres : kSizes) {
    if (!runs.Has(Key("Filtered", acres))) continue;
    const Figures& filtered = runs.At(Key("Filtered", acres));
    const double power = filtered.Counters.at("power");
    bool samePower = true;
    std::printf("| %d | %.0f | %.2f | %.1f |", acres, filtered.Counters.at("candidates"),
                filtered.Seconds * 1e3, NanosecondsACandidate(filtered));
    if (runs.Has(Key("Exact", acres))) {
      const Figures& exact = runs.At(Key("Exact", acres));
      samePower = samePower && exact.Counters.at("power") == power;
      std::printf(" %.1f | %.2f |", NanosecondsACandidate(exact), exact.Seconds / filtered.Seconds);
    } else {
      std::printf(" | |");
    }
    if (runs.Has(Key("Literal", acres))) {
      const Figures& literal = runs.At(Key("Literal", acres));
      samePower = samePower && literal.Counters.at("power") == power;
      std::printf(" %.0f | %.0f |", literal.Seconds * 1e3, literal.Seconds / filtered.Seconds);
    } else {
      std::printf(" | |");
    }
    std::printf(" %s |\n", samePower ? "yes" : "NO");
  }
}

// The software extended type against this build's own, in processor time:
// the two are timed one after the other, and a busy machine takes the
// processor from a run without adding to its processor time.
void PrintArithmeticRatios(const quorvel::bench::MedianReporter& runs) {
#if QUORVEL_BENCH_WITH_SOFTWARE
  const char* own = quorvel_bench::OwnArithmetic();
  const char* software = quorvel_bench::SoftwareArithmetic();
  for (const char* method : {"Filtered", "Exact"}) {
    const std::string softwareName = std::string(method) + "Software";
    if (!runs.Has(Key(method, kSizes[0])) || !runs.Has(Key(softwareName.c_str(), kSizes[0]))) {
      continue;
    }
    std::printf(
        "\n%s runs: | acres | %s (ns a candidate) | %s (ns a candidate) | %s / %s | "
        "same power |\n",
        method, own, software, software, own);
    std::printf("|---:|---:|---:|---:|:---:|\n");
    for (int acres : kSizes) {
      if (!runs.Has(Key(method, acres)) || !runs.Has(Key(softwareName.c_str(), acres))) continue;
      const Figures& ownRun = runs.At(Key(method, acres));
      const Figures& softwareRun = runs.At(Key(softwareName.c_str(), acres));
      std::printf("| %d | %.1f | %.1f | %.2f | %s |\n", acres, CpuNanosecondsACandidate(ownRun),
                  CpuNanosecondsACandidate(softwareRun), softwareRun.CpuSeconds / ownRun.CpuSeconds,
                  ownRun.Counters.at("power") == softwareRun.Counters.at("power") ? "yes" : "NO");
    }
  }
#else
  (void)runs;
#endif
}

// Race by race, how many candidates the filtered run evaluated exactly:
// those it may record (always exactly) and those it could not decide.
void PrintFallbacks() {
  static const char* const kRaces[] = {"gin",   "broucek", "lid", "skret", "trpos",
                                       "hobit", "nekro",   "obr", "efl"};
  std::printf(
      "\n| race | acres | candidates | exact | of them recorded | undecided | exact share "
      "| same power as exact |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|:---:|\n");
  for (int race = 0; race < 9; ++race) {
    for (int acres : {10000, 10001, 50005, 500000}) {
      const FullRunFigures filtered = quorvel_bench::OwnFullRun(acres, Method::Filtered, race);
      const FullRunFigures exact = quorvel_bench::OwnFullRun(acres, Method::Exact, race);
      std::printf("| %s | %d | %d | %lld | %lld | %lld | %.3f %% | %s |\n", kRaces[race], acres,
                  filtered.Candidates, static_cast<long long>(filtered.Exact),
                  static_cast<long long>(filtered.Recorded),
                  static_cast<long long>(filtered.Undecided),
                  100.0 * static_cast<double>(filtered.Exact) / filtered.Candidates,
                  filtered.Power == exact.Power ? "yes" : "NO");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The repetitions of every benchmark in a random order among each other's,
  // so that a stretch of a busy machine falls on every method alike.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaving.data());
  int count = static_cast<int>(arguments.size());
  return quorvel::bench::RunThenSummarise(count, arguments.data(), [](const auto& runs) {
    PrintMethodRatios(runs);
    PrintArithmeticRatios(runs);
    PrintFallbacks();
  });
}
