// A comparison run on every core: each row exactly the single run of its
// variant's settings, in the variants' order, its change against the
// player's own run; rows without a mix kept, marked by having no change.
// How the comparison hands its rows over, is cancelled and fails is the
// growth plan's way too: lists_of_runs_test.cpp. Built with
// ThreadSanitizer in CI.

#include "services/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "services/power_change.h"

namespace quorvel {
namespace {

struct GubOf {
  std::int32_t acres = 10000;
  Race race = Race::Gin;
  Facilities facilities{};
  ResearchMode research = ResearchMode::NoPoints;
  std::int32_t presetHouses = -1;   // -1: the full search
  std::int32_t nonMagePeople = -1;  // -1: none

  GubSettings Settings() const {
    GubSettings gub;
    gub.Acres = acres;
    gub.Race = race;
    gub.Facilities = facilities;
    gub.ScienceMode = research;
    gub.UsePresetBuildings = presetHouses >= 0;
    gub.PresetHouses = std::max(presetHouses, 0);
    gub.PresetEconomicBuildings = presetHouses >= 0 ? 500 : 0;
    gub.UseNonMagePeople = nonMagePeople >= 0;
    gub.NonMagePeople = std::max(nonMagePeople, 0);
    return gub;
  }
};

constexpr Facilities kWithoutCanalsAndNorak{.Canals = false, .Norak = false};

struct ComparedCase {
  const char* name;
  GubOf own;
  ComparisonKind kind;
  bool ownFound;
  std::size_t rowsWithoutMix;
};

QUORVEL_PRINT_ROWS_BY_NAME(ComparedCase)

class ComparisonRows : public testing::TestWithParam<ComparedCase> {};

TEST_P(ComparisonRows, AreTheSingleRunsOfTheVariantsWithTheirChangeAgainstTheOwn) {
  const GubSettings own = GetParam().own.Settings();
  const std::vector<GubSettings> variants = ComparisonVariants(own, GetParam().kind);
  OrderedRunsOptions options;
  options.Threads = 2;
  const std::vector<ComparisonRow> rows = CompareSettings(own, GetParam().kind, options);
  ASSERT_EQ(rows.size(), variants.size());
  const RunOutcome ownRun = RunOptimiser(ForRun(own));
  ASSERT_EQ(ownRun.HasResult(), GetParam().ownFound);
  std::size_t withoutMix = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ComparisonRow& row = rows[i];
    const RunOutcome single = RunOptimiser(ForRun(variants[i]));
    EXPECT_EQ(row.Variant, i);
    EXPECT_EQ(row.IsOwn(), i == 0);
    EXPECT_EQ(row.Settings, variants[i]) << i;
    EXPECT_EQ(row.Outcome.Acres, single.Acres) << i;
    EXPECT_EQ(row.Outcome.Result, single.Result) << i;
    EXPECT_EQ(row.Outcome.Level, single.Level) << i;
    EXPECT_EQ(row.Outcome.EvaluationsDone, single.EvaluationsDone) << i;
    EXPECT_EQ(row.Found(), single.HasResult()) << i;
    if (!row.Found()) ++withoutMix;
    if (row.Found() && ownRun.HasResult()) {
      const std::int64_t change = std::int64_t{single.Result.BestPower} - ownRun.Result.BestPower;
      EXPECT_EQ(row.PowerChange, change) << i;
      EXPECT_EQ(row.PercentTenths, PercentTenths(change, ownRun.Result.BestPower)) << i;
    } else {
      // No -100 % for a variant without a mix, no change against nothing.
      EXPECT_EQ(row.PowerChange, std::nullopt) << i;
      EXPECT_EQ(row.PercentTenths, std::nullopt) << i;
    }
  }
  EXPECT_EQ(withoutMix, GetParam().rowsWithoutMix);
  if (GetParam().ownFound) {
    EXPECT_EQ(rows[0].PowerChange, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gubs, ComparisonRows,
    testing::Values(
        ComparedCase{"GinOnTheSmallestLandAll", {.acres = 10000}, ComparisonKind::All, true, 0},
        ComparedCase{"ObrAt14550Facilities",
                     {.acres = 14550, .race = Race::Obr},
                     ComparisonKind::Facilities,
                     true,
                     0},
        ComparedCase{"GinOnTheLargestLandWithoutCanalsAndNorakAll",
                     {.acres = 500000, .facilities = kWithoutCanalsAndNorak},
                     ComparisonKind::All,
                     true,
                     0},
        ComparedCase{"EflWithResearchAt14550Research",
                     {.acres = 14550, .race = Race::Efl, .research = ResearchMode::ProducePoints},
                     ComparisonKind::Research,
                     true,
                     0},
        ComparedCase{"BroucekWithPresetHousesRaces",
                     {.acres = 20000, .race = Race::Broucek, .presetHouses = 3000},
                     ComparisonKind::Races,
                     true,
                     0},
        // Some races and every facility lost find no mix for so many people.
        ComparedCase{"ManyNonMagePeopleAll",
                     {.acres = 10000, .nonMagePeople = 70000},
                     ComparisonKind::All,
                     true,
                     6},
        ComparedCase{"PresetHousesThatFillTheLandRaces",
                     {.acres = 10000, .presetHouses = 9000},
                     ComparisonKind::Races,
                     false,
                     9}),
    ::testing_support::NamedAfterRow());

class KeptComparisonRows : public RowsObserver<ComparisonRow> {
 public:
  void OnRow(const ComparisonRow& row) override { rows.push_back(row); }
  std::vector<ComparisonRow> rows;
};

TEST(ComparisonRun, RefusesAListWithoutThePlayersOwnSettings) {
  KeptComparisonRows observer;
  EXPECT_THROW(RunComparison(std::vector<GubSettings>{}, observer), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
