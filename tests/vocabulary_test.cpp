// The words and limits the front ends share.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "row_names.h"
#include "settings/land_limits.h"
#include "vocabulary/race_names.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary/run_failure.h"

namespace quorvel {
namespace {

// An entry answers to its key and to its caption with the accents in place: "broucek" and
// "Brouček" both give the same race.
TEST(RaceNames, FindRacesByKeyOrCzechCaption) {
  EXPECT_EQ(RaceByName("broucek"), Race::Broucek);
  EXPECT_EQ(RaceByName("Brouček"), Race::Broucek);
  EXPECT_EQ(RaceByName("Liď"), Race::Lid);
  EXPECT_EQ(RaceByName("Gin"), Race::Gin);
  // Unknown and empty text give no race at all, not a default one, so a caller has to deal with
  // nullopt.
  EXPECT_EQ(RaceByName("elf"), std::nullopt);
  EXPECT_EQ(RaceByName(""), std::nullopt);
}

TEST(RaceNames, StandInTheOrderOfTheRaceTable) {
  // The enum's value is compared with the entry's position, so a race inserted in only one of the
  // two places fails here and names the entry's key.
  for (std::size_t i = 0; i < kRaceNames.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kRaceNames[i].race), i) << kRaceNames[i].key;
  }
}

// The code that names one figure finds it by its key or by its field, and
// only there.
TEST(ResultFigureTable, FindsEachFigureByItsKeyAndItsField) {
  for (const ResultFigure& figure : ResultFigureTable()) {
    // Addresses are compared, not contents: the lookup must return the table's own entry, and two
    // entries sharing a key could not both pass.
    EXPECT_EQ(FindFigure(figure.Key), &figure) << figure.Key;
    // A figure may have no field; it is then found by key alone, as FigureOf throws on a null
    // field.
    if (figure.Field != nullptr) {
      EXPECT_EQ(&FigureOf(figure.Field), &figure) << figure.Key;
    }
  }
  EXPECT_EQ(FindFigure("gold"), nullptr);
}

// The hidden research answer alters what the panel shows of two figures,
// never what the JSON and the CSV write of them.
TEST(ResultFigureTable, TheHiddenAnswerAltersOnlyThePanel) {
  const ResultRow row{.Acres = 10000, .Power = 369175, .LeyLines = 100, .Labs = 7};
  const ResultFigure& leyLines = FigureOf(&ResultRow::LeyLines);
  const ResultFigure& labs = FigureOf(&ResultRow::Labs);
  EXPECT_EQ(leyLines.PanelText(row, ResearchMode::HiddenAnswer, ","), "90");
  EXPECT_EQ(labs.PanelText(row, ResearchMode::HiddenAnswer, ","), "18");
  EXPECT_EQ(leyLines.PanelText(row, ResearchMode::NoPoints, ","), "100");
  // std::get throws if the variant holds another type, so these lines also pin both figures as
  // 32-bit integers.
  EXPECT_EQ(std::get<std::int32_t>(leyLines.ValueOf(row, ",")), 100);
  EXPECT_EQ(std::get<std::int32_t>(labs.ValueOf(row, ",")), 7);
}

// A list is asked for one use: the list of two would mix two orders.
TEST(ResultFigureTable, RefusesAListOfTwoUses) {
  EXPECT_THROW(static_cast<void>(InRowOrder(Shown::JsonAndCsv | Shown::ResultPanel)),
               std::logic_error);
  EXPECT_THROW(static_cast<void>(FigureOf(nullptr)), std::logic_error);
}

struct RangeRow {
  const char* name;
  std::int64_t from, to, step;
  LandRangeFault fault;
};

QUORVEL_PRINT_ROWS_BY_NAME(RangeRow)

class LandRangeRule : public testing::TestWithParam<RangeRow> {};

TEST_P(LandRangeRule, NamesTheFirstPartThatIsWrong) {
  // The last row has all three numbers wrong (5000, 600000, 0) and expects only the fault of the
  // first.
  EXPECT_EQ(CheckLandRange(GetParam().from, GetParam().to, GetParam().step), GetParam().fault);
}

// Both ends are allowed: land runs from 10000 to 500000 and the step from 1 to 500000. A step
// longer than the range is no fault, as OneLand shows.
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
  // 50000 and its half, 25000, make 75000; 400000 would come to 600000, so it stops at the largest
  // land.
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
