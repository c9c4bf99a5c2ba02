// Full runs in WebAssembly, filtered and exact, timed where they run (node's
// V8, the engine family of Chromium): what a candidate costs with the
// software extended type in the module's own build, and how much of a
// filtered run's time the exact evaluations it still makes take. Built by
// the web preset beside the module and run by scripts/web.sh bench.

#include <chrono>
#include <cstdio>

#include "bench/full_run_body.h"

namespace {

using quorvel_bench::FullRunFigures;
using quorvel_bench::Method;

struct Timed {
  FullRunFigures Figures;
  double NanosecondsACandidate = 0;
};

// The median of a few samples of several runs each.
Timed Time(std::int32_t acres, Method method, int runsPerSample) {
  constexpr int kSamples = 7;
  double samples[kSamples];
  Timed timed;
  for (double& sample : samples) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runsPerSample; ++i)
      timed.Figures = quorvel_bench::OwnFullRun(acres, method);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    sample = took.count() / runsPerSample / timed.Figures.Candidates;
  }
  for (int i = 1; i < kSamples; ++i) {
    for (int j = i; j > 0 && samples[j] < samples[j - 1]; --j)
      std::swap(samples[j], samples[j - 1]);
  }
  timed.NanosecondsACandidate = samples[kSamples / 2];
  return timed;
}

}  // namespace

int main() {
  std::printf("In WebAssembly (%s extended arithmetic):\n", quorvel_bench::OwnArithmetic());
  std::printf(
      "| acres | filtered (ns a candidate) | exact (ns a candidate) | exact / filtered | "
      "exact evaluations of the filtered run | their share of its time | same power |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|:---:|\n");
  for (const std::int32_t acres : {10000, 500000}) {
    const Timed filtered = Time(acres, Method::Filtered, 20);
    const Timed exact = Time(acres, Method::Exact, 2);
    // The exact evaluations the filtered run makes, each at the exact run's
    // price a candidate.
    const double exactShare = static_cast<double>(filtered.Figures.Exact) *
                              exact.NanosecondsACandidate /
                              (filtered.NanosecondsACandidate * filtered.Figures.Candidates);
    std::printf("| %d | %.1f | %.1f | %.2f | %lld of %d | %.1f %% | %s |\n", acres,
                filtered.NanosecondsACandidate, exact.NanosecondsACandidate,
                exact.NanosecondsACandidate / filtered.NanosecondsACandidate,
                static_cast<long long>(filtered.Figures.Exact), filtered.Figures.Candidates,
                100 * exactShare, filtered.Figures.Power == exact.Figures.Power ? "yes" : "NO");
  }
  return 0;
}
