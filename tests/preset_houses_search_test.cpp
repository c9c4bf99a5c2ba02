/*
 * Runs the optimiser with the numbers of houses and economic buildings given in advance and
 * compares the outcome with worked results. Settings come from PresetRun, sometimes altered by a
 * helper, pass through FixedOptimiserInputs and are run to the end by RunSynchronously. The
 * parameterised test checks complete results, while the single tests check rules: how the land is
 * used up, which research answers count as none, and what refused or extreme presets give.
 */
#include <gtest/gtest.h>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::PresetRun;

// The number of people is set together with its switch UseNonMagePeople.
OptimiserSettings BeetlesWithNonMagePeople() {
  OptimiserSettings s = PresetRun(20000, 120, 3000, 500, Race::Broucek);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 5000;
  return s;
}

OptimiserSettings GiantsWithoutCanalsAndNorak() {
  OptimiserSettings s = PresetRun(20000, 120, 3000, 500);
  Facilities f;
  f.Canals = false;
  f.Norak = false;
  // The race enters here through its coefficients, which replace the whole set PresetRun made.
  // Without canals and Norak the house bonus of Obr is -3 instead of -1.
  s.Coefficients = AdjustedRaceCoefficients(Race::Obr, f);
  return s;
}

// The number of houses has no column, because the result must repeat the preset from the settings.
struct WorkedPresetRun {
  const char* name;
  OptimiserSettings settings;
  std::int32_t leyLines, universities, libraries, power, towers, labs, mages, scientists,
      fixedBuildings;
};

QUORVEL_PRINT_ROWS_BY_NAME(WorkedPresetRun)

class PresetWorkedRuns : public testing::TestWithParam<WorkedPresetRun> {};

TEST_P(PresetWorkedRuns, GiveTheWorkedResult) {
  const WorkedPresetRun& w = GetParam();
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(w.settings));
  EXPECT_EQ(outcome.Level, 0);
  EXPECT_EQ(outcome.LeyLines(), w.leyLines);
  EXPECT_EQ(outcome.Universities(), w.universities);
  EXPECT_EQ(outcome.Libraries(), w.libraries);
  EXPECT_EQ(outcome.Result.BestPower, w.power);
  EXPECT_EQ(outcome.Result.BestTowers, w.towers);
  EXPECT_EQ(outcome.Result.BestLabs, w.labs);
  EXPECT_EQ(outcome.Result.BestMages, w.mages);
  EXPECT_EQ(outcome.Result.BestScientists, w.scientists);
  EXPECT_EQ(outcome.Result.BestHouses, w.settings.PresetHouses);
  EXPECT_EQ(outcome.Result.BestFixedBuildings, w.fixedBuildings);
  EXPECT_EQ(outcome.EvaluationsDone, 0);  // this search counts nothing
}

// In Gin50k the fixed buildings are 150 + 1000 = 1150. Ley lines, universities, libraries, towers,
// labs, houses and fixed buildings add up to 49000 of the 50000 acres; the other 1000 are the
// economic buildings, subtracted a second time.
INSTANTIATE_TEST_SUITE_P(
    Worked, PresetWorkedRuns,
    testing::Values(WorkedPresetRun{"Gin50k", PresetRun(50000, 150, 10000, 1000), 22840, 12265, 405,
                                    1665572, 2244, 96, 224917, 10083, 1150},
                    WorkedPresetRun{"Gin50kResearch",
                                    PresetRun(50000, 150, 10000, 1000, Race::Gin, "1"), 22510,
                                    12208, 792, 1593854, 2137, 203, 214161, 20839, 1150},
                    WorkedPresetRun{"Broucek20kNonMagePeople", BeetlesWithNonMagePeople(), 8663,
                                    5119, 188, 652451, 1825, 35, 182967, 4033, 620},
                    WorkedPresetRun{"Obr20kWithoutCanalsAndNorak", GiantsWithoutCanalsAndNorak(),
                                    9808, 5204, 188, 392072, 645, 35, 64967, 4033, 620}),
    testing_support::NamedAfterRow());

// The 10000 preset houses cover the whole land of 10000 acres, so the outcome must equal a
// default-built result in every field.
TEST(PresetHousesSearch, NoFreeAcresGiveAllZeros) {
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(PresetRun(10000, 0, 10000, 0)));
  EXPECT_EQ(outcome.Result, OptimiserResult{});
  EXPECT_EQ(outcome.Level, 0);
}

TEST(PresetHousesSearch, NoResearchAnswersGiveIdenticalResults) {
  const RunOutcome none =
      RunSynchronously(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1000)));
  // Only "1" switches research on in this file's runs. A negative number and a word are answers
  // too, and must give the same result as leaving the answer out.
  for (const char* mode : {"0", "-1", "ano"}) {
    const RunOutcome other =
        RunSynchronously(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1000, Race::Gin, mode)));
    EXPECT_EQ(other.Result, none.Result) << mode;
  }
}

TEST(PresetHousesSearch, EconomicBuildingsAreTakenFromTheLandTwice) {
  // The last candidate has U = 0; one more economic building moves it by two.
  const RunOutcome base =
      RunSynchronously(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1000)));
  const RunOutcome more =
      RunSynchronously(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1001)));
  // Only the sum is compared, as the split between the two may shift. The base has 22840 + 12265 =
  // 35105, so 1001 economic buildings must leave 35103.
  EXPECT_EQ(base.LeyLines() + base.Universities() - 2, more.LeyLines() + more.Universities());
}

TEST(PresetHousesSearch, NegativePresetsAreRefusedWithNoResult) {
  // Each preset is negative once alone and once with the other, so neither check can hide behind
  // the other. Refusal shows as a default result, not as an exception.
  for (auto [houses, economic] : {std::pair{-5, 0}, std::pair{10000, -1}, std::pair{-1, -1}}) {
    const RunOutcome outcome =
        RunSynchronously(FixedOptimiserInputs(PresetRun(50000, 150, houses, economic)));
    EXPECT_EQ(outcome.Result, OptimiserResult{}) << houses << ", " << economic;
  }
}

TEST(PresetHousesSearch, HugePresetsAndNonMagePeopleNeverCrash) {
  const std::int32_t extremes[] = {INT32_MIN, -1, 0, 1000000, INT32_MAX};
  for (std::int32_t houses : extremes) {
    for (std::int32_t nonMage : extremes) {
      // With the economic buildings at INT32_MAX, adding even a few houses leaves the 32-bit
      // range. A sum that wrapped round would tend to show as a negative count, which the checks
      // below look for.
      OptimiserSettings s = PresetRun(500000, 1000, houses, INT32_MAX);
      s.UseNonMagePeople = true;
      s.NonMagePeople = nonMage;
      const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(s));
      EXPECT_GE(outcome.Result.BestPower, 0);
      EXPECT_GE(outcome.Result.BestHouses, 0);
      EXPECT_GE(outcome.Result.BestFixedBuildings, 0);
      EXPECT_GE(outcome.Result.BestMages, 0);
    }
  }
}

}  // namespace
}  // namespace quorvel
