// The filtered search against the exact one over the whole domain: every land
// from 10,000 to 500,000 acres, every race, both research answers, with a
// facility set, dragon lairs and non-mage people that change from land to
// land, each run twice, every output compared. Prints how often the filter
// left a candidate or a step to the extended arithmetic, race by race, and
// every run that differs. Minutes on every core; not part of the tests.
//   filtered_run_differential [FROM TO [STEP]]

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "optimiser/race_coefficients.h"
#include "optimiser/run_optimiser.h"

namespace {

using namespace quorvel;

class CountsObserver : public RunObserver {
 public:
  void OnEvaluationCounts(const EvaluationCounts& counts) override { Counts = counts; }
  EvaluationCounts Counts;
};

// The settings of a land beyond its race and research: a facility set,
// lairs and non-mage people that differ from one land to the next.
OptimiserSettings SettingsFor(std::int32_t acres, int race, bool research) {
  OptimiserSettings s;
  s.Acres = acres;
  const int facilities = acres % 16;
  s.Coefficients = AdjustedRaceCoefficients(
      static_cast<Race>(race), Facilities{(facilities & 1) == 0, (facilities & 2) == 0,
                                          (facilities & 4) == 0, (facilities & 8) == 0});
  s.DragonLairs = static_cast<std::int32_t>((std::int64_t{acres} * 7) % 1001);
  s.ScienceMode = research ? ResearchMode::ProducePoints : ResearchMode::Other;
  switch (acres % 5) {
    case 1:
      s.UseNonMagePeople = true;
      s.NonMagePeople = acres % 20000;
      break;
    case 3:
      s.UseNonMagePeople = true;
      s.NonMagePeople = acres * 5;  // about the whole gub: levels without a mix
      break;
    default:
      break;
  }
  return s;
}

struct Tally {
  std::int64_t Runs = 0;
  std::int64_t Differences = 0;
  EvaluationCounts Counts[kRaceCount];
};

bool SameOutcome(const RunOutcome& a, const RunOutcome& b) {
  return a.Result == b.Result && a.Level == b.Level && a.Acres == b.Acres &&
         a.EvaluationsDone == b.EvaluationsDone;
}

void CompareLand(std::int32_t acres, Tally& tally, std::mutex& printing) {
  for (int race = 0; race < kRaceCount; ++race) {
    for (const bool research : {false, true}) {
      const OptimiserSettings settings = SettingsFor(acres, race, research);
      const FixedOptimiserInputs inputs(settings);
      CountsObserver filteredCounts;
      CountsObserver exactCounts;
      const std::optional<RunOutcome> filtered =
          Optimise(inputs, filteredCounts, EvaluationMethod::Filtered);
      const std::optional<RunOutcome> exact =
          Optimise(inputs, exactCounts, EvaluationMethod::Exact);
      ++tally.Runs;
      tally.Counts[race] += filteredCounts.Counts;
      if (filtered && exact && SameOutcome(*filtered, *exact)) continue;
      ++tally.Differences;
      const std::lock_guard<std::mutex> lock(printing);
      std::printf("DIFFERENT: acres %d, race %d, research %s: power %d filtered, %d exact\n", acres,
                  race, research ? "yes" : "no", filtered ? filtered->Result.BestPower : -1,
                  exact ? exact->Result.BestPower : -1);
    }
  }
}

void PrintCounts(const Tally& tally) {
  static const char* const kRaces[kRaceCount] = {"gin",   "broucek", "lid", "skret", "trpos",
                                                 "hobit", "nekro",   "obr", "efl"};
  std::printf(
      "\n| race | candidates | exact | of them recorded | undecided | exact share | houses "
      "computed exactly | populations computed exactly |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
  EvaluationCounts all;
  for (int race = 0; race <= kRaceCount; ++race) {
    const EvaluationCounts& c = race < kRaceCount ? tally.Counts[race] : all;
    if (race < kRaceCount) all += c;
    std::printf("| %s | %lld | %lld | %lld | %lld | %.4f %% | %lld | %lld |\n",
                race < kRaceCount ? kRaces[race] : "all", static_cast<long long>(c.Candidates),
                static_cast<long long>(c.Exact), static_cast<long long>(c.Recorded),
                static_cast<long long>(c.Undecided()),
                c.Candidates > 0
                    ? 100.0 * static_cast<double>(c.Exact) / static_cast<double>(c.Candidates)
                    : 0.0,
                static_cast<long long>(c.ExactHouses), static_cast<long long>(c.ExactPopulation));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::int32_t from = 10000;
  std::int32_t to = 500000;
  std::int32_t step = 1;
  if (argc >= 3) {
    from = std::atoi(argv[1]);
    to = std::atoi(argv[2]);
    if (argc >= 4) step = std::atoi(argv[3]);
  }
  if (from < 1 || to < from || step < 1) {
    std::fprintf(stderr, "usage: filtered_run_differential [FROM TO [STEP]]\n");
    return 2;
  }

  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(threads);
  std::atomic<std::int64_t> next{0};
  const std::int64_t lands = (std::int64_t{to} - from) / step + 1;
  std::mutex printing;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::int64_t i = next++; i < lands; i = next++) {
        CompareLand(static_cast<std::int32_t>(from + i * step), tallies[t], printing);
        if (t == 0 && i % 1000 == 0) {
          const std::lock_guard<std::mutex> lock(printing);
          std::fprintf(stderr, "\r%lld of %lld lands", static_cast<long long>(i),
                       static_cast<long long>(lands));
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::fprintf(stderr, "\n");

  Tally total;
  for (const Tally& tally : tallies) {
    total.Runs += tally.Runs;
    total.Differences += tally.Differences;
    for (int race = 0; race < kRaceCount; ++race) total.Counts[race] += tally.Counts[race];
  }
  std::printf("%lld lands, %lld runs compared (filtered and exact), %lld different\n",
              static_cast<long long>(lands), static_cast<long long>(total.Runs),
              static_cast<long long>(total.Differences));
  PrintCounts(total);
  return total.Differences == 0 ? 0 : 1;
}
