// libFuzzer target: one whole run per input, on the calling thread. A run may
// refuse odd settings, but it must end, stay clear of undefined behaviour,
// and hand over either a buildable mix or the plain zeros of "no result".

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_case.h"
#include "optimiser/run_optimiser.h"

namespace quorvel::fuzzing {
namespace {

struct ObservedRun {
  RunOutcome Outcome;
  std::vector<std::int32_t> Percents;  // every progress hand-off, in order
};

// Collects the progress by reference into the local run; this works because RunSynchronously calls
// back on this same thread before it returns.
ObservedRun Run(const OptimiserSettings& settings, EvaluationMethod method) {
  ObservedRun run;
  const FixedOptimiserInputs inputs(settings);
  run.Outcome =
      RunSynchronously(inputs, method, [&](std::int32_t p) { run.Percents.push_back(p); });
  return run;
}

// Also prints outcomes that failed the level check, so the three counts that depend on the level
// are asked for only when it is within 0 to kLevelEntries - 1 and show as -1 otherwise.
std::string Figures(const RunOutcome& o) {
  const OptimiserResult& r = o.Result;
  char text[512];
  std::snprintf(text, sizeof text,
                "level %d, acres %d, evaluations %d: power %d, mages %d, scientists %d, "
                "ley lines %d, universities %d, libraries %d, houses %d, towers %d, labs %d, "
                "fixed buildings %d",
                o.Level, o.Acres, o.EvaluationsDone, r.BestPower, r.BestMages, r.BestScientists,
                o.Level >= 0 && o.Level < kLevelEntries ? o.LeyLines() : -1,
                o.Level >= 0 && o.Level < kLevelEntries ? o.Universities() : -1,
                o.Level >= 0 && o.Level < kLevelEntries ? o.Libraries() : -1, r.BestHouses,
                r.BestTowers, r.BestLabs, r.BestFixedBuildings);
  return text;
}

// Aborts so that libFuzzer records the input as a crash. Since it never returns, the checks after
// a call may rely on the condition that was tested.
[[noreturn]] void Fail(const FuzzCase& fuzzCase, const RunOutcome& outcome, const char* what) {
  std::fprintf(stderr, "\nfuzz_run: %s\n  settings: %s\n  outcome:  %s\n", what,
               Describe(fuzzCase).c_str(), Figures(outcome).c_str());
  std::abort();
}

// "No result" is all zeros, not the half-kept figures of an abandoned level.
bool IsNoResult(const RunOutcome& o) { return o.Result == OptimiserResult{} && o.Level == 0; }

// The order matters: the level's range is checked before LeyLines, Universities and Libraries are
// called further down.
void CheckOutcome(const FuzzCase& fuzzCase, const ObservedRun& run) {
  const RunOutcome& o = run.Outcome;
  const OptimiserResult& r = o.Result;
  const bool preset = fuzzCase.Settings.UsePresetBuildings;

  if (o.Acres != fuzzCase.Settings.Acres) Fail(fuzzCase, o, "the outcome is for another land");
  if (o.Level < 0 || o.Level >= kLevelEntries) Fail(fuzzCase, o, "level out of range");
  if (preset && (o.Level != 0 || o.EvaluationsDone != 0 || !run.Percents.empty())) {
    Fail(fuzzCase, o, "a preset run has a level, counts evaluations or reports progress");
  }
  // Percents must rise strictly: 1, 5, 100 passes, while 5, 5 fails at the second. No hand-off at
  // all passes too, and a last value of 100 is not demanded.
  for (std::size_t i = 0; i < run.Percents.size(); ++i) {
    const std::int32_t p = run.Percents[i];
    if (p < 1 || p > 100 || (i > 0 && p <= run.Percents[i - 1])) {
      Fail(fuzzCase, o, "progress outside 1..100 or not rising");
    }
  }

  // A run without a mix ends its checks here. IsNoResult leaves EvaluationsDone out, so a search
  // that tried candidates and found nothing still passes.
  if (!o.HasResult()) {
    if (!IsNoResult(o)) Fail(fuzzCase, o, "no power, but not every figure is zero");
    return;
  }
  if (r.BestPower < 0) Fail(fuzzCase, o, "negative power");
  if (o.LeyLines() < 0 || o.Universities() < 0 || o.Libraries() < 0) {
    Fail(fuzzCase, o, "a negative count of searched buildings");
  }
  if (r.BestHouses < 0) Fail(fuzzCase, o, "negative houses");
  if (r.BestFixedBuildings < 0) Fail(fuzzCase, o, "negative fixed buildings");
  if (r.BestMages < 0) Fail(fuzzCase, o, "negative mages");
  if (r.BestScientists < 0) Fail(fuzzCase, o, "negative scientists");
}

bool SameOutcome(const RunOutcome& a, const RunOutcome& b) {
  return a.Result == b.Result && a.Level == b.Level && a.Acres == b.Acres &&
         a.EvaluationsDone == b.EvaluationsDone;
}

// Compares the progress lists as well as the outcomes, so two runs with equal figures still fail
// if one reported 1, 2 and the other only 2.
void ExpectSameRun(const FuzzCase& fuzzCase, const ObservedRun& run, const ObservedRun& reference,
                   const char* referenceName, const char* failure) {
  if (SameOutcome(run.Outcome, reference.Outcome) && run.Percents == reference.Percents) return;
  // The reference's figures are printed here because Fail prints only the filtered run's. When
  // just the progress differs, both lines of figures read the same.
  std::fprintf(stderr, "\nfuzz_run: the %s run gives another outcome\n  %s:  %s\n", referenceName,
               referenceName, Figures(reference.Outcome).c_str());
  Fail(fuzzCase, run.Outcome, failure);
}

}  // namespace
}  // namespace quorvel::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzzing;
  const FuzzCase fuzzCase = DecodeFuzzCase(data, size);
  // Only the filtered run goes through CheckOutcome; the other methods must equal it, so its
  // checks hold for them as well.
  const ObservedRun filtered = Run(fuzzCase.Settings, EvaluationMethod::Filtered);
  CheckOutcome(fuzzCase, filtered);
  // The filter decides in double precision only what it can prove: the run
  // must be the exact one, progress hand-offs included.
  ExpectSameRun(fuzzCase, filtered, Run(fuzzCase.Settings, EvaluationMethod::Exact), "exact",
                "the filtered run differs from the exact run");
  // The flag is set only when the input asks for it and the land is small enough, as this method's
  // time grows with the land.
  if (fuzzCase.CompareWithLiteralCount) {
    ExpectSameRun(fuzzCase, filtered, Run(fuzzCase.Settings, EvaluationMethod::Literal), "literal",
                  "the filtered run differs from the literal count");
  }
  return 0;
}
