// A comparison's table as the front ends show it: its headings, each row's
// cells (the player's own named, a row without a mix saying so and showing
// no figures) and the rows' order by power, rows of the same power and rows
// without a mix in the variants' order.

#include "formats/comparison_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/comparison_kinds.h"
#include "vocabulary/comparison_words.h"

namespace quorvel {
namespace {

// A row of the variant with the power given (0: no mix), its change
// against the player's power of 1000.
ComparisonRow RowOfPower(std::size_t variant, Race race, std::int32_t power) {
  GubSettings settings;
  settings.Race = race;
  RunOutcome outcome;
  outcome.Acres = 10000;
  outcome.Result.BestPower = power;
  outcome.Result.BestMages = power / 10;
  RunOutcome own;
  own.Result.BestPower = 1000;
  return MakeComparisonRow(variant, settings, outcome, own);
}

TEST(ComparisonCells, HeadingsAreTheCommandLinesTableColumns) {
  EXPECT_EQ(ComparisonHeadings(),
            (std::vector<std::string>{"Varianta", "Síla", "Změna síly", "Změna %", "Mágové",
                                      "Vědci", "Siločáry", "Univerzity", "Domky", "Knihovny",
                                      "Magický Věže", "Laboratoře"}));
  EXPECT_EQ(ComparisonHeadings().size(), ComparisonColumnCount());
}

TEST(ComparisonCells, ARowWithAMixHasItsChangeSignedAndEveryFigure) {
  const GubSettings own;
  const std::vector<std::string> gain = ComparisonCells(RowOfPower(1, Race::Obr, 1057), own, ",");
  ASSERT_EQ(gain.size(), ComparisonColumnCount());
  EXPECT_EQ(gain[kVariantColumn], "Rasa Obr");
  EXPECT_EQ(gain[kPowerColumn], "1057");
  EXPECT_EQ(gain[kPowerChangeColumn], "+57");
  EXPECT_EQ(gain[kPercentChangeColumn], "+5,7");
  EXPECT_EQ(gain[kPercentChangeColumn + 1], "105");  // the mages
  const std::vector<std::string> loss = ComparisonCells(RowOfPower(2, Race::Lid, 967), own, ".");
  EXPECT_EQ(loss[kPowerChangeColumn], "-33");
  EXPECT_EQ(loss[kPercentChangeColumn], "-3.3");
}

TEST(ComparisonCells, ThePlayersOwnRowIsNamedAndHasNoChange) {
  const std::vector<std::string> cells =
      ComparisonCells(RowOfPower(0, Race::Gin, 1000), GubSettings{}, ".");
  EXPECT_EQ(cells[kVariantColumn], "Tvoje nastavení");
  EXPECT_EQ(cells[kPowerChangeColumn], "0");
  EXPECT_EQ(cells[kPercentChangeColumn], "0.0");
}

TEST(ComparisonCells, ARowWithoutAMixSaysSoAndShowsNoFigures) {
  const std::vector<std::string> cells =
      ComparisonCells(RowOfPower(3, Race::Obr, 0), GubSettings{}, ".");
  EXPECT_EQ(cells, (std::vector<std::string>{"Rasa Obr", "bez výsledku", "–", "–"}));
}

TEST(ComparisonCells, RowsGoByPowerTheGreatestFirstTiesAndNoMixInTheVariantsOrder) {
  const std::vector<ComparisonRow> rows{
      RowOfPower(0, Race::Gin, 1000), RowOfPower(1, Race::Broucek, 0),
      RowOfPower(2, Race::Lid, 1200), RowOfPower(3, Race::Skret, 1000),
      RowOfPower(4, Race::Trpos, 0),  RowOfPower(5, Race::Hobit, 1300)};
  std::vector<std::size_t> order;
  for (const ComparisonRow* row : ComparisonRowsByPower(rows)) order.push_back(row->Variant);
  EXPECT_EQ(order, (std::vector<std::size_t>{5, 2, 0, 3, 1, 4}));
}

TEST(ComparisonWords, EveryKindHasACaptionInTheCommandLinesOrder) {
  ASSERT_EQ(words::kComparisonKindCaptions.size(), kComparisonKindNames.size());
  for (std::size_t i = 0; i < kComparisonKindNames.size(); ++i) {
    EXPECT_EQ(words::kComparisonKindCaptions[i].Kind, kComparisonKindNames[i].Kind) << i;
    EXPECT_FALSE(words::kComparisonKindCaptions[i].Caption.empty()) << i;
  }
}

}  // namespace
}  // namespace quorvel
