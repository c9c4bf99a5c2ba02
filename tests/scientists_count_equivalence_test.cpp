// The fast scientists count must give exactly what the literal count gives:
// the same scientists and the same output of the last count tried, for every
// candidate the searches can generate and for many they cannot.

#include <gtest/gtest.h>

#include <random>

#include "optimiser/candidate_evaluator.h"
#include "optimiser/race_coefficients.h"
#include "optimiser/run_optimiser.h"
#include "optimiser/scientists_count.h"
#include "row_names.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

struct Counted {
  bool defined = false;
  ScientistsCount count;
};

Counted Count(const ScientistsCountQuery& query, ScientistsCountMethod method) {
  try {
    return {true, method == ScientistsCountMethod::Fast ? FastScientistsCount(query)
                                                        : LiteralScientistsCount(query)};
  } catch (const ArithmeticError&) {
    return {};
  }
}

void ExpectSameCount(const ScientistsCountQuery& query) {
  const Counted literal = Count(query, ScientistsCountMethod::Literal);
  const Counted fast = Count(query, ScientistsCountMethod::Fast);
  ASSERT_EQ(fast.defined, literal.defined)
      << "start " << query.Start << " demand " << query.ScienceDemand;
  if (!literal.defined) return;
  EXPECT_EQ(fast.count.ScientistsNeeded, literal.count.ScientistsNeeded)
      << "start " << query.Start << " demand " << query.ScienceDemand << " libraries "
      << query.Libraries;
  EXPECT_EQ(fast.count.ScientistCount, literal.count.ScientistCount);
  EXPECT_EQ(fast.count.ScienceOutput, literal.count.ScienceOutput);
}

// A random gub and a random candidate on it, over and beyond what the
// searches generate: every race and facility set, research on and off,
// building counts up to most of the land and a few negative library counts.
class RandomCandidates {
 public:
  explicit RandomCandidates(std::uint64_t seed) : random_(seed) {}

  ScientistsCountQuery Next() {
    const auto race = static_cast<Race>(Uniform(0, kRaceCount - 1));
    const Facilities facilities{Coin(), Coin(), Coin(), Coin()};
    const RaceCoefficients c = AdjustedRaceCoefficients(race, facilities);
    const std::int32_t acres = Uniform(10000, 500000);
    const bool research = Coin();
    const BuildingMix mix{Uniform(0, acres * 8 / 10), Uniform(0, acres * 6 / 10),
                          Uniform(-20, acres / 10)};
    const std::int32_t houses = HousesFormula(
        acres, Uniform(0, 1000), mix, c.PeoplePerAcreBonus.Widen(), c.PeoplePerHouseBonus.Widen());
    const std::int32_t population = PopulationFormula(houses, acres, c.PeoplePerAcreBonus.Widen(),
                                                      c.PeoplePerHouseBonus.Widen());
    return {ScientistsStart(acres, research),
            ResearchDemand(acres, c.ScienceFactor.Widen(), research), mix.Libraries,
            UniversityFactor(population, mix.Universities)};
  }

  std::int32_t Uniform(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }

 private:
  bool Coin() { return Uniform(0, 1) == 1; }
  std::mt19937_64 random_;
};

TEST(ScientistsCountEquivalence, FastEqualsLiteralOnARandomSampleOfCandidates) {
  RandomCandidates candidates(20261215);
  for (int i = 0; i < 12000; ++i) {
    ExpectSameCount(candidates.Next());
    if (HasFailure()) return;
  }
}

TEST(ScientistsCountEquivalence, FastEqualsLiteralWhereTheOutputMeetsTheDemandExactly) {
  // Demands equal to the output of some count, and one point above it: the
  // answer then sits exactly on a boundary of the rounded output.
  RandomCandidates candidates(7);
  for (int i = 0; i < 1500; ++i) {
    ScientistsCountQuery query = candidates.Next();
    if (query.Libraries < 0) continue;
    const std::int32_t answer = query.Start + candidates.Uniform(1, 3000);
    const std::int32_t output =
        ScienceOutputFormula(answer, query.Libraries, query.UniversityFactor);
    for (std::int32_t demand : {output - 1, output, output + 1}) {
      query.ScienceDemand = demand;
      ExpectSameCount(query);
    }
    if (HasFailure()) return;
  }
}

TEST(ScientistsCountEquivalence, FallsBackToTheLiteralCountOutsideTheIncreasingDomain) {
  // Negative libraries or a university factor below 2 (negative universities)
  // do not guarantee a growing output: both counts give up or agree.
  for (std::int32_t libraries : {-1, -99, -100, -5000}) {
    for (double uf : {2.5, 1.0, -0.5, 0.0}) {
      ExpectSameCount({1000, 9375, libraries, uf});
    }
  }
  ExpectSameCount({1000, 9375, 57, Extended(1.5)});
  ExpectSameCount({-50, 9375, 57, Extended(2.5)});
}

TEST(ScientistsCountEquivalence, FastEqualsLiteralOnOddCandidatesOfNonsenseSettings) {
  // What lairs beyond the land or negative counts produce: few or negative
  // libraries, university factors near zero, below 2 or negative.
  std::mt19937_64 random(42);
  auto uniform = [&](std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
  };
  const double factors[] = {1e-9, 0.001, 0.5, 1.0, 1.999, 2.0, 2.75, -0.25, 0.0};
  for (int i = 0; i < 1500; ++i) {
    const ScientistsCountQuery query{uniform(0, 50000), uniform(-100, 20000), uniform(-60, 3000),
                                     factors[uniform(0, 8)]};
    ExpectSameCount(query);
    if (HasFailure()) return;
  }
}

struct FullRunCase {
  const char* name;
  OptimiserSettings settings;
};

QUORVEL_PRINT_ROWS_BY_NAME(FullRunCase)

class FullRunEquivalence : public testing::TestWithParam<FullRunCase> {};

TEST_P(FullRunEquivalence, FastAndLiteralRunsAgreeOnEveryResultField) {
  const FixedOptimiserInputs inputs(GetParam().settings);
  const RunOutcome literal = RunSynchronously(inputs, EvaluationMethod::Literal);
  const RunOutcome fast = RunSynchronously(inputs, EvaluationMethod::Exact);
  EXPECT_EQ(fast.Result, literal.Result);
  EXPECT_EQ(fast.Level, literal.Level);
  EXPECT_EQ(fast.EvaluationsDone, literal.EvaluationsDone);
}

TEST_P(FullRunEquivalence, FilteredAndLiteralRunsAgreeOnEveryResultField) {
  const FixedOptimiserInputs inputs(GetParam().settings);
  const RunOutcome literal = RunSynchronously(inputs, EvaluationMethod::Literal);
  const RunOutcome filtered = RunSynchronously(inputs, EvaluationMethod::Filtered);
  EXPECT_EQ(filtered.Result, literal.Result);
  EXPECT_EQ(filtered.Level, literal.Level);
  EXPECT_EQ(filtered.EvaluationsDone, literal.EvaluationsDone);
}

OptimiserSettings GiantsWithoutFacilitiesDoingResearch() {
  OptimiserSettings s = testing_fixtures::FullRun(23456, Race::Obr, "1");
  s.Coefficients = AdjustedRaceCoefficients(Race::Obr, Facilities{false, false, false, false});
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndRaces, FullRunEquivalence,
    testing::Values(
        FullRunCase{"Gin10k", testing_fixtures::FullRun(10000)},
        FullRunCase{"Broucek14550", testing_fixtures::FullRun(14550, Race::Broucek)},
        FullRunCase{"Obr23456NoFacilitiesResearch", GiantsWithoutFacilitiesDoingResearch()},
        FullRunCase{"Efl50k", testing_fixtures::FullRun(50000, Race::Efl)},
        FullRunCase{"Lid31000Research", testing_fixtures::FullRun(31000, Race::Lid, "1")}),
    testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
