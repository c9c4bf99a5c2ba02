// The words and limits the front ends share.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "formats/result_rows.h"
#include "row_names.h"
#include "settings/land_limits.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/race_names.h"
#include "vocabulary/run_failure.h"

namespace quorvel {
namespace {

TEST(RaceNames, FindRacesByKeyOrCzechCaption) {
  EXPECT_EQ(RaceByName("broucek"), Race::Broucek);
  EXPECT_EQ(RaceByName("Brouček"), Race::Broucek);
  EXPECT_EQ(RaceByName("Liď"), Race::Lid);
  EXPECT_EQ(RaceByName("Gin"), Race::Gin);
  EXPECT_EQ(RaceByName("elf"), std::nullopt);
  EXPECT_EQ(RaceByName(""), std::nullopt);
}

TEST(RaceNames, StandInTheOrderOfTheRaceTable) {
  for (std::size_t i = 0; i < kRaceNames.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kRaceNames[i].race), i) << kRaceNames[i].key;
  }
}

TEST(FigureNames, EveryFieldOfAResultRowHasACzechName) {
  for (const ResultField& field : ResultFields(ResultRow{})) {
    EXPECT_NO_THROW(static_cast<void>(words::FigureName(field.Key))) << field.Key;
  }
  EXPECT_EQ(words::FigureName("ley_lines"), "Siločáry");
  EXPECT_THROW(static_cast<void>(words::FigureName("gold")), std::invalid_argument);
}

TEST(FigureNames, WhatToBuildFollowsTheResultPanel) {
  std::string order;
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    order += words::Captioned(building.Name) + "\n";
  }
  EXPECT_EQ(order, "Siločáry :\nUniverzity :\nDomky :\nKnihovny :\nMagický Věže :\nLaboratoře :\n");
}

struct RangeRow {
  const char* name;
  std::int64_t from, to, step;
  LandRangeFault fault;
};

QUORVEL_PRINT_ROWS_BY_NAME(RangeRow)

class LandRangeRule : public testing::TestWithParam<RangeRow> {};

TEST_P(LandRangeRule, NamesTheFirstPartThatIsWrong) {
  EXPECT_EQ(CheckLandRange(GetParam().from, GetParam().to, GetParam().step), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LandRangeRule,
    testing::Values(
        RangeRow{"EveryLand", 10000, 500000, 1, LandRangeFault::None},
        RangeRow{"OneLand", 50000, 50000, 500000, LandRangeFault::None},
        RangeRow{"FromBelowTheSmallest", 9999, 50000, 1000, LandRangeFault::FromIsNoLand},
        RangeRow{"ToAboveTheLargest", 10000, 500001, 1000, LandRangeFault::ToIsNoLand},
        RangeRow{"StepZero", 10000, 20000, 0, LandRangeFault::StepOutOfRange},
        RangeRow{"StepAboveTheLargestLand", 10000, 20000, 500001, LandRangeFault::StepOutOfRange},
        RangeRow{"ToBelowFrom", 20000, 10000, 1000, LandRangeFault::ToBelowFrom},
        RangeRow{"FromIsCheckedFirst", 5000, 600000, 0, LandRangeFault::FromIsNoLand}),
    ::testing_support::NamedAfterRow());

TEST(LandLimits, TheDefaultTargetIsHalfAsMuchAgainWithinTheLimits) {
  EXPECT_EQ(DefaultGrowthTarget(50000), 75000);
  EXPECT_EQ(DefaultGrowthTarget(400000), kLargestLand);
  EXPECT_EQ(ClampedLand(5000), kSmallestLand);
}

TEST(RunFailure, PutsTheReasonInTheWindowsWords) {
  EXPECT_EQ(RunFailureText("out of memory"),
            "Výpočet se nepovedl , zkus to znova . ( out of memory )");
}

}  // namespace
}  // namespace quorvel
