// The player's own gub as it stands: its mix against the best, growing
// without razing it, and the build plan of such steps, on the worked gubs.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "formats/build_figures.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"
#include "services/build_plan.h"
#include "services/mix_evaluation.h"
#include "services/own_gub.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;

// What a step builds, as "Co postavit" and the JSON's "build" list it: the
// buildings, then the power.
using Changes = std::vector<std::int64_t>;
// A missing step stays nullopt, so a test can tell "no step" from a step that changes nothing,
// which comes back as seven zeros.
std::optional<Changes> ChangesOf(const std::optional<GrowthStep>& step) {
  if (!step) return std::nullopt;
  Changes changes;
  for (const BuildFigure& figure : BuildJsonFigures(*step)) changes.push_back(figure.More);
  return changes;
}

// A step from one mix to another.
void ExpectStep(const std::optional<GrowthStep>& step, const RunOutcome& from,
                const RunOutcome& to) {
  // ASSERT_TRUE leaves only this helper, not the test that called it. It is here to guard the
  // dereferences below, and the calling test goes on after a failure.
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->From.Result, from.Result);
  EXPECT_EQ(step->To.Result, to.Result);
}

// Every building and the houses at least the kept mix's.
void ExpectKeeps(const RunOutcome& later, const RunOutcome& earlier) {
  // Each count is compared on its own, so a gain in one kind cannot hide the loss of another.
  // Power is left out: callers check it themselves.
  EXPECT_GE(later.LeyLines(), earlier.LeyLines());
  EXPECT_GE(later.Universities(), earlier.Universities());
  EXPECT_GE(later.Libraries(), earlier.Libraries());
  EXPECT_GE(later.Result.BestHouses, earlier.Result.BestHouses);
}

// The second worked evaluation: 2,500 ley lines, 1,600 universities and 100
// libraries on 10,000 acres of "Gin" with 150 lairs.
TEST(MixOutcome, IsTheModelsEvaluationOfTheMixWithItsTowersAndLabs) {
  const RunOutcome mix = MixOutcome(FullRun(10000), {2500, 1600, 100});
  ASSERT_TRUE(mix.HasResult());
  EXPECT_EQ(mix.Acres, 10000);
  EXPECT_EQ(MixOf(mix), (BuildingMix{2500, 1600, 100}));
  // The houses are the acres left over: 10,000 less the mix's 4,200, 626 towers, 15 labs and 150
  // fixed buildings is 5,009. A change in the towers or labs therefore moves this figure too.
  EXPECT_EQ(mix.Result.BestHouses, 5009);
  EXPECT_EQ(mix.Result.BestScientists, 1996);
  EXPECT_EQ(mix.Result.BestMages, 63058);
  EXPECT_EQ(mix.Result.BestPower, 368967);
  EXPECT_EQ(mix.Result.BestTowers, 626);
  EXPECT_EQ(mix.Result.BestLabs, 15);
  EXPECT_EQ(mix.Result.BestFixedBuildings, 150);
}

TEST(MixOutcome, GivesNoResultForAMixThatLeavesTheHousesBelowZero) {
  const CandidateSettings settings = CandidateSettingsOf(FullRun(10000));
  // The mix alone takes 9,800 of the 10,000 acres, and the 150 lairs leave 50 for towers, labs and
  // houses together.
  const BuildingMix crowded{5500, 4000, 300};
  // Makes sure the mix is refused for its houses: if the model changed so that they no longer fell
  // below zero, the checks below would be testing something else.
  ASSERT_LT(EvaluateCandidate(settings, crowded, ScientistsCountMethod::Literal).Houses, 0);
  const RunOutcome mix = MixOutcome(FullRun(10000), crowded);
  EXPECT_FALSE(mix.HasResult());
  // The whole result is the default one, with no half-filled figures, while the outcome still
  // carries its land.
  EXPECT_EQ(mix.Result, OptimiserResult{});
  EXPECT_EQ(mix.Acres, 10000);
}

TEST(CandidateSettingsOf, RefusesPresetBuildingsWhichReplaceTheMixesHouses) {
  EXPECT_THROW(CandidateSettingsOf(testing_fixtures::PresetRun(50000, 150, 10000, 1000)),
               std::invalid_argument);
}

struct BestMixRow {
  const char* name;
  OptimiserSettings settings;
};

QUORVEL_PRINT_ROWS_BY_NAME(BestMixRow)

class OwnGubIsTheBest : public testing::TestWithParam<BestMixRow> {};

// The player's mix is taken from the search's own best for the same settings, so both sides must
// agree exactly. ShareTenths counts tenths of a per cent, which makes 1,000 the full share. The
// change is a present step of seven zeros, not nullopt.
TEST_P(OwnGubIsTheBest, ReachesAThousandTenthsOfItsPowerWithNothingToChange) {
  const RunOutcome best = RunOptimiser(GetParam().settings);
  const OwnGubStanding standing = HowGoodIsIt(GetParam().settings, MixOf(best));
  EXPECT_EQ(standing.Best.Result, best.Result);
  EXPECT_EQ(standing.Own.Result.BestPower, best.Result.BestPower);
  EXPECT_EQ(standing.ShareTenths, 1000);
  EXPECT_EQ(ChangesOf(standing.Change), Changes(7, 0));
}

INSTANTIATE_TEST_SUITE_P(WorkedRuns, OwnGubIsTheBest,
                         testing::Values(BestMixRow{"Gin10k", FullRun(10000)},
                                         BestMixRow{"Gin10kResearch",
                                                    FullRun(10000, Race::Gin, "1")},
                                         BestMixRow{"Broucek10k", FullRun(10000, Race::Broucek)},
                                         BestMixRow{"Gin50k", FullRun(50000)}),
                         ::testing_support::NamedAfterRow());

TEST(HowGoodIsIt, GivesTheShareOfTheBestsPowerAndWhatTheBestHasMore) {
  const OwnGubStanding standing = HowGoodIsIt(FullRun(10000), {2500, 1600, 100});
  // 368,967 of 369,175 is 99.94 %.
  EXPECT_EQ(standing.ShareTenths, 999);
  // The entries are the best less the own mix, so a negative one is a building the player has too
  // many of. The best has 1,574 universities and 57 libraries, hence 1,574 - 1,600 = -26 and 57 -
  // 100 = -43. The last entry is the power, 369,175 - 368,967 = 208.
  EXPECT_EQ(ChangesOf(standing.Change), (Changes{0, -26, -43, 66, 2, 2, 208}));
}

// The search for the best does not depend on the player's mix, so Best has a result even here.
// Share and change need both sides and are nullopt rather than zero.
TEST(HowGoodIsIt, HasNoShareNorChangeForAMixWithoutResult) {
  const OwnGubStanding standing = HowGoodIsIt(FullRun(10000), {5500, 4000, 300});
  EXPECT_FALSE(standing.Own.HasResult());
  EXPECT_TRUE(standing.Best.HasResult());
  EXPECT_EQ(standing.ShareTenths, std::nullopt);
  EXPECT_EQ(standing.Change, std::nullopt);
}

// The own mix stands on 10,000 acres in each row, as the test passes FullRun(10000); toAcres is
// the land after the growth, not the acres added.
struct GrowthRow {
  const char* name;
  BuildingMix own;
  std::int32_t toAcres;
};

QUORVEL_PRINT_ROWS_BY_NAME(GrowthRow)

class GrowingWithoutRazing : public testing::TestWithParam<GrowthRow> {};

TEST_P(GrowingWithoutRazing, KeepsEveryBuildingAndNeverBeatsTheBest) {
  const KeptGrowth growth = GrowWithoutRazing(FullRun(10000), GetParam().own, GetParam().toAcres);
  ASSERT_TRUE(growth.From.HasResult());
  ASSERT_TRUE(growth.Kept.HasResult());
  EXPECT_EQ(growth.Kept.Acres, GetParam().toAcres);
  ExpectKeeps(growth.Kept, growth.From);
  EXPECT_LE(growth.Kept.Result.BestPower, growth.Best.Result.BestPower);
  ExpectStep(growth.Build, growth.From, growth.Kept);
  // Widened before the subtraction, so that the difference is taken in 64 bits.
  EXPECT_EQ(growth.KeepingCost,
            std::int64_t{growth.Best.Result.BestPower} - growth.Kept.Result.BestPower);
  // The best without the condition is the normal search's, unless the mix
  // that keeps everything has more power.
  const RunOutcome normal = RunOptimiser(FullRun(GetParam().toAcres));
  // BestIsKept demands strictly more power. At equal powers the flag must be false and Best must
  // be the normal search's result, even if the kept mix differs from it.
  if (growth.BestIsKept) {
    EXPECT_GT(growth.Kept.Result.BestPower, normal.Result.BestPower);
    EXPECT_EQ(growth.Best.Result, growth.Kept.Result);
  } else {
    EXPECT_EQ(growth.Best.Result, normal.Result);
  }
}

// The rows cover a growth of no acres at all, small and large growths from the best mix, and mixes
// far from the best: universities well above its 1,574, no libraries, and about a tenth of its
// buildings.
INSTANTIATE_TEST_SUITE_P(Gin10k, GrowingWithoutRazing,
                         testing::Values(GrowthRow{"TheBestToTheSameLand", {2500, 1574, 57}, 10000},
                                         GrowthRow{"TheBestByFiftyAcres", {2500, 1574, 57}, 10050},
                                         GrowthRow{
                                             "TheBestByAThousandAcres", {2500, 1574, 57}, 11000},
                                         GrowthRow{"TooManyUniversities", {2000, 2400, 57}, 10500},
                                         GrowthRow{"NoLibraries", {2600, 1600, 0}, 10500},
                                         GrowthRow{"FewBuildings", {250, 150, 5}, 10500}),
                         ::testing_support::NamedAfterRow());

// From the best at 10,000 acres to 10,100 the normal search finds 372,936;
// keeping every building finds a mix of 372,938, which is then the best
// known there, and keeping costs nothing.
TEST(GrowWithoutRazing, TakesTheMixThatKeepsEverythingAsTheBestWhereItBeatsTheNormalSearch) {
  const KeptGrowth growth = GrowWithoutRazing(FullRun(10000), {2500, 1574, 57}, 10100);
  EXPECT_EQ(RunOptimiser(FullRun(10100)).Result.BestPower, 372936);
  EXPECT_EQ(growth.Kept.Result.BestPower, 372938);
  // The growth adds 28 ley lines and 7 universities and leaves the 57 libraries as they were, so
  // nothing is razed.
  EXPECT_EQ(MixOf(growth.Kept), (BuildingMix{2528, 1581, 57}));
  EXPECT_TRUE(growth.BestIsKept);
  EXPECT_EQ(growth.Best.Result, growth.Kept.Result);
  EXPECT_EQ(growth.KeepingCost, 0);
}

TEST(GrowWithoutRazing, RefusesASmallerLand) {
  // One acre less is already refused, while growing to the same land is allowed, as the first
  // growth row shows.
  EXPECT_THROW(GrowWithoutRazing(FullRun(10000), {2500, 1574, 57}, 9999), std::invalid_argument);
}

TEST(GrowWithoutRazing, KeepsNothingFromAMixWithoutResult) {
  // With no result to start from there is nothing to keep, but the best for the new land is still
  // the normal search's.
  const KeptGrowth growth = GrowWithoutRazing(FullRun(10000), {5500, 4000, 300}, 10500);
  EXPECT_FALSE(growth.Kept.HasResult());
  EXPECT_EQ(growth.Kept.Acres, 10500);
  EXPECT_EQ(growth.Best.Result, RunOptimiser(FullRun(10500)).Result);
  EXPECT_EQ(growth.Build, std::nullopt);
  EXPECT_EQ(growth.KeepingCost, std::nullopt);
}

TEST(BuildPlan, StartsFromTheMixAsItStandsAndKeepsEachStepInTheNext) {
  const LandRange range{10000, 13000, 1000};
  const BuildingMix own{2400, 1500, 40};
  // The settings say 50,000 acres on purpose: the plan takes its lands from the range, so the
  // first step must equal the mix evaluated on 10,000.
  const std::vector<BuildPlanStep> plan = MakeBuildPlan(FullRun(50000), own, range);
  ASSERT_EQ(plan.size(), 4u);
  EXPECT_EQ(plan[0].Mix.Result, MixOutcome(FullRun(10000), own).Result);
  // The first step is the mix already standing, so it builds nothing, yet its Build is present.
  EXPECT_EQ(ChangesOf(plan[0].Build), Changes(7, 0));
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const BuildPlanStep& step = plan[i];
    ASSERT_TRUE(step.Mix.HasResult()) << i;
    EXPECT_EQ(step.Mix.Acres, range.At(static_cast<std::int64_t>(i)));
    EXPECT_EQ(step.KeepingCost,
              std::int64_t{step.Best.Result.BestPower} - step.Mix.Result.BestPower);
    EXPECT_GE(*step.KeepingCost, 0);
    if (i == 0) continue;
    ExpectKeeps(step.Mix, plan[i - 1].Mix);
    ExpectStep(step.Build, plan[i - 1].Mix, step.Mix);
    // Each step is the growth from the step before.
    const KeptGrowth growth = GrowFrom(FullRun(50000), plan[i - 1].Mix, step.Mix.Acres);
    EXPECT_EQ(step.Mix.Result, growth.Kept.Result);
  }
}

// Every step grows from the one before, so a first mix without a result leaves the later lands
// without one too, though Best is still found for each of the three.
TEST(BuildPlan, HasNoStepWithAMixAfterAMixWithoutResult) {
  const std::vector<BuildPlanStep> plan =
      MakeBuildPlan(FullRun(10000), {5500, 4000, 300}, {10000, 10200, 100});
  ASSERT_EQ(plan.size(), 3u);
  for (const BuildPlanStep& step : plan) {
    EXPECT_FALSE(step.Mix.HasResult());
    EXPECT_EQ(step.Build, std::nullopt);
    EXPECT_EQ(step.KeepingCost, std::nullopt);
    EXPECT_TRUE(step.Best.HasResult());
  }
}

TEST(BuildPlan, StopsWhenAskedAfterAStep) {
  class StopAfterTwo final : public BuildPlanObserver {
   public:
    void OnStep(const BuildPlanStep&) override { ++steps; }
    // The range holds six lands, 10,000 to 15,000. The equality holds only while exactly two steps
    // have been reported, so the plan has to ask between the second step and the third to end as
    // cancelled with two.
    bool StopRequested() override { return steps == 2; }
    int steps = 0;
  } observer;
  EXPECT_EQ(RunBuildPlan(FullRun(10000), {2500, 1574, 57}, {10000, 15000, 1000}, observer),
            BuildPlanEnd::Cancelled);
  EXPECT_EQ(observer.steps, 2);
}

}  // namespace
}  // namespace quorvel
