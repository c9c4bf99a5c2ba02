/*
 * Runs the optimiser to its end on fixed inputs and compares the outcome with known answers: the
 * best mix, its power, the level reached and the number of candidates evaluated. Table rows cover
 * whole runs and land sizes on either side of a change of level; single tests cover the best of
 * each level and extreme counts of non-mage people. The evaluation totals are exact, so a change
 * to the search's steps or windows shows even when the best mix stays the same.
 */
#include <gtest/gtest.h>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;

// Rows fill these fields by position, and the eleven figures share one type, so two swapped
// figures still compile. The evaluations come before the level.
struct WorkedRun {
  const char* name;
  OptimiserSettings settings;
  std::int32_t leyLines, universities, libraries, houses, towers, labs, mages, scientists, power;
  std::int32_t evaluations;
  std::int32_t level;
};

QUORVEL_PRINT_ROWS_BY_NAME(WorkedRun)

class CoarseToFineWorkedRuns : public testing::TestWithParam<WorkedRun> {};

TEST_P(CoarseToFineWorkedRuns, GiveTheWorkedResult) {
  const WorkedRun& w = GetParam();
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(w.settings));
  EXPECT_EQ(outcome.LeyLines(), w.leyLines);
  EXPECT_EQ(outcome.Universities(), w.universities);
  EXPECT_EQ(outcome.Libraries(), w.libraries);
  EXPECT_EQ(outcome.Result.BestHouses, w.houses);
  EXPECT_EQ(outcome.Result.BestTowers, w.towers);
  EXPECT_EQ(outcome.Result.BestLabs, w.labs);
  EXPECT_EQ(outcome.Result.BestFixedBuildings, 150);
  EXPECT_EQ(outcome.Result.BestMages, w.mages);
  EXPECT_EQ(outcome.Result.BestScientists, w.scientists);
  EXPECT_EQ(outcome.Result.BestPower, w.power);
  EXPECT_EQ(outcome.Level, w.level);
  EXPECT_EQ(outcome.Acres, w.settings.Acres);
  EXPECT_EQ(outcome.EvaluationsDone, w.evaluations);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, CoarseToFineWorkedRuns,
    testing::Values(WorkedRun{"Gin10k", FullRun(10000), 2500, 1574, 57, 5075, 628, 17, 63269, 2181,
                              369175, 19677, 2},
                    WorkedRun{"Gin10kResearch", FullRun(10000, Race::Gin, "1"), 2420, 1570, 141,
                              5075, 607, 38, 61197, 4253, 357000, 19677, 2},
                    WorkedRun{"Gin50k", FullRun(50000), 12737, 7947, 370, 25525, 3178, 93, 318326,
                              9824, 1875716, 28938, 3},
                    WorkedRun{"Broucek10k", FullRun(10000, Race::Broucek), 5394, 3117, 98, 338, 889,
                              14, 89424, 1928, 339473, 27952, 2}),
    testing_support::NamedAfterRow());

TEST(CoarseToFineSearch, EachLevelRefinesAroundThePreviousBest) {
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(FullRun(10000)));
  const OptimiserResult& r = outcome.Result;
  // Level 0 lands on multiples of 100, level 1 on multiples of 10. Universities go 1600, 1580 and
  // then 1574, the figure of the Gin10k row, which has the same settings and ends at level 2.
  EXPECT_EQ(r.BestLeyLines[0], 2500);
  EXPECT_EQ(r.BestUniversities[0], 1600);
  EXPECT_EQ(r.BestLibraries[0], 100);
  EXPECT_EQ(r.BestLeyLines[1], 2510);
  EXPECT_EQ(r.BestUniversities[1], 1580);
  EXPECT_EQ(r.BestLibraries[1], 60);
  EXPECT_EQ(r.BestLeyLines[3], 0);  // levels the run never reached stay 0
}

struct StepSequenceCase {
  const char* name;
  std::int32_t acres;
  std::int32_t levels;
  std::int32_t expected;
};

QUORVEL_PRINT_ROWS_BY_NAME(StepSequenceCase)

class ExpectedEvaluations : public testing::TestWithParam<StepSequenceCase> {};

TEST_P(ExpectedEvaluations, EqualTheCandidatesOfTheRun) {
  // No percentage is -1, so a run that reports no progress fails the last check.
  std::int32_t lastPercent = -1;
  const RunOutcome outcome =
      RunSynchronously(FixedOptimiserInputs(FullRun(GetParam().acres)), EvaluationMethod::Filtered,
                       [&](std::int32_t p) { lastPercent = p; });
  EXPECT_EQ(outcome.Level, GetParam().levels);
  EXPECT_EQ(outcome.EvaluationsDone, GetParam().expected);
  EXPECT_EQ(lastPercent, 100);
}

// One more level costs 9261 evaluations, which is 21 * 21 * 21: 19677 + 9261 = 28938, and 28938 +
// 9261 = 38199. Between two boundaries the land makes no difference to the total.
INSTANTIATE_TEST_SUITE_P(StepBoundaries, ExpectedEvaluations,
                         testing::Values(StepSequenceCase{"LastWithTwoLevels", 14549, 2, 19677},
                                         StepSequenceCase{"FirstWithThreeLevels", 14550, 3, 28938},
                                         StepSequenceCase{"LastWithThreeLevels", 145450, 3, 28938},
                                         StepSequenceCase{"FirstWithFourLevels", 145451, 4, 38199},
                                         StepSequenceCase{"LargestLand", 500000, 4, 38199}),
                         testing_support::NamedAfterRow());

// The default race takes 38199 evaluations on this land, 8275 fewer. The gap is the same at 10000
// acres, 27952 against 19677.
TEST(CoarseToFineSearch, WideCoarseWindowForTheBeetlesAt500000Acres) {
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(FullRun(500000, Race::Broucek)));
  EXPECT_EQ(outcome.EvaluationsDone, 46474);
  EXPECT_GT(outcome.Result.BestPower, 0);
}

TEST(CoarseToFineSearch, NonMagePeopleAsManyAsThePeopleGiveNoResult) {
  OptimiserSettings s = FullRun(10000);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 100000;  // more than the whole population
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(s));
  // The whole result is compared with an empty one, so figures left over from an abandoned search
  // would fail too.
  EXPECT_EQ(outcome.Result, OptimiserResult{});
  EXPECT_EQ(outcome.Level, 0);
  EXPECT_FALSE(outcome.HasResult());
}

TEST(CoarseToFineSearch, ExtremeNonMagePeopleNeverCrashOrShowNegativeCounts) {
  // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow. 60000 and
  // 65000 lie just under the 65450 mages and scientists of the Gin10k run.
  for (std::int32_t nonMage : {INT32_MIN, -2000000000, -1000000, 60000, 65000, INT32_MAX}) {
    OptimiserSettings s = FullRun(10000);
    s.UseNonMagePeople = true;
    s.NonMagePeople = nonMage;
    const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(s));
    EXPECT_GE(outcome.Result.BestPower, 0) << nonMage;
    EXPECT_GE(outcome.LeyLines(), 0) << nonMage;
    EXPECT_GE(outcome.Universities(), 0) << nonMage;
    EXPECT_GE(outcome.Libraries(), 0) << nonMage;
    EXPECT_GE(outcome.Result.BestHouses, 0) << nonMage;
    EXPECT_GE(outcome.Result.BestMages, 0) << nonMage;
  }
}

}  // namespace
}  // namespace quorvel
