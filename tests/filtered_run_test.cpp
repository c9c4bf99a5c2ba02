// Whole runs with the double-precision filter against the exact runs: the
// same result field by field, the same evaluations and the same progress
// hand-offs, on seeded random settings and on the lands nearest the
// model's boundaries (where the step sequence changes, where the acres'
// people are a half for every odd land, where a race's fractions put the
// acres' people within a hair of a half).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "optimiser/race_coefficients.h"
#include "optimiser/run_optimiser.h"
#include "row_names.h"

namespace quorvel {
namespace {

struct ObservedRun {
  RunOutcome Outcome;
  std::vector<std::int32_t> Percents;
};

ObservedRun RunWith(const OptimiserSettings& settings, EvaluationMethod method) {
  ObservedRun run;
  run.Outcome = RunSynchronously(FixedOptimiserInputs(settings), method,
                                 [&](std::int32_t p) { run.Percents.push_back(p); });
  return run;
}

std::string Described(const OptimiserSettings& s) {
  return "acres " + std::to_string(s.Acres) + ", lairs " + std::to_string(s.DragonLairs) +
         ", non-mage people " +
         (s.UseNonMagePeople ? std::to_string(s.NonMagePeople) : std::string("off")) +
         ", research " + (s.ScienceMode == ResearchMode::ProducePoints ? "yes" : "no");
}

void ExpectSameRun(const OptimiserSettings& settings) {
  const ObservedRun exact = RunWith(settings, EvaluationMethod::Exact);
  const ObservedRun filtered = RunWith(settings, EvaluationMethod::Filtered);
  EXPECT_EQ(filtered.Outcome.Result, exact.Outcome.Result) << Described(settings);
  EXPECT_EQ(filtered.Outcome.Level, exact.Outcome.Level) << Described(settings);
  EXPECT_EQ(filtered.Outcome.EvaluationsDone, exact.Outcome.EvaluationsDone) << Described(settings);
  EXPECT_EQ(filtered.Percents, exact.Percents) << Described(settings);
}

// Random settings over every race, facility set and research answer, lairs
// over their whole range, and non-mage people off, a few, or nearly the
// whole gub (where levels find no mix and runs end without one).
class RandomSettings {
 public:
  explicit RandomSettings(std::uint64_t seed) : random_(seed) {}

  OptimiserSettings OnLand(std::int32_t acres) {
    OptimiserSettings s;
    s.Acres = acres;
    s.DragonLairs = Uniform(0, 1000);
    s.Coefficients = AdjustedRaceCoefficients(static_cast<Race>(Uniform(0, kRaceCount - 1)),
                                              Facilities{Coin(), Coin(), Coin(), Coin()});
    s.ScienceMode = Coin() ? ResearchMode::ProducePoints : ResearchMode::Other;
    switch (Uniform(0, 3)) {
      case 0:
        s.UseNonMagePeople = true;
        s.NonMagePeople = Uniform(0, 20000);
        break;
      case 1:
        s.UseNonMagePeople = true;
        s.NonMagePeople = Uniform(2, 10) * acres;  // about the whole gub
        break;
      default:
        break;
    }
    return s;
  }

  std::int32_t Land() { return Uniform(10000, 500000); }

 private:
  std::int32_t Uniform(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }
  bool Coin() { return Uniform(0, 1) == 1; }

  std::mt19937_64 random_;
};

TEST(FilteredRun, EqualsTheExactRunOnRandomSettings) {
  RandomSettings settings(20270102);
  for (int run = 0; run < 120; ++run) {
    ExpectSameRun(settings.OnLand(settings.Land()));
    if (HasFailure()) return;
  }
}

struct BoundaryLand {
  const char* name;
  std::int32_t acres;
};

QUORVEL_PRINT_ROWS_BY_NAME(BoundaryLand)

class FilteredRunAtBoundary : public testing::TestWithParam<BoundaryLand> {};

// Every race on the land, with and without research and with every
// facility missing, and random further settings.
TEST_P(FilteredRunAtBoundary, EqualsTheExactRunForEveryRace) {
  RandomSettings further(static_cast<std::uint64_t>(GetParam().acres));
  for (int race = 0; race < kRaceCount; ++race) {
    for (const bool research : {false, true}) {
      OptimiserSettings s;
      s.Acres = GetParam().acres;
      s.Coefficients = AdjustedRaceCoefficients(static_cast<Race>(race), Facilities{});
      s.ScienceMode = research ? ResearchMode::ProducePoints : ResearchMode::Other;
      ExpectSameRun(s);
      s.Coefficients =
          AdjustedRaceCoefficients(static_cast<Race>(race), Facilities{false, false, false, false});
      ExpectSameRun(s);
    }
    ExpectSameRun(further.OnLand(GetParam().acres));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lands, FilteredRunAtBoundary,
    testing::Values(BoundaryLand{"Smallest", 10000}, BoundaryLand{"SmallestOdd", 10001},
                    BoundaryLand{"EndingInFive", 10005}, BoundaryLand{"LastWithTwoLevels", 14549},
                    BoundaryLand{"FirstWithThreeLevels", 14550},
                    BoundaryLand{"StepOfAnExactHalf", 25050},
                    BoundaryLand{"LastWithThreeLevels", 145450},
                    BoundaryLand{"FirstWithFourLevels", 145451},
                    BoundaryLand{"LargeEndingInFive", 333335}, BoundaryLand{"LargestOdd", 499999},
                    BoundaryLand{"Largest", 500000}),
    testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
