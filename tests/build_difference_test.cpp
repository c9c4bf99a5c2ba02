// What to build next between two worked runs, growing up and growing down.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "formats/build_figures.h"
#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"
#include "services/build_difference.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;

// Each figure of what to build by its key, in the order of the command
// line's --grow-to JSON.
using KeyedDifferences = std::vector<std::pair<std::string, std::int64_t>>;

KeyedDifferences KeyedJsonFigures(const GrowthStep& step) {
  KeyedDifferences keyed;
  for (const BuildFigure& figure : BuildJsonFigures(step)) {
    keyed.emplace_back(figure.Figure->Key, figure.More);
  }
  return keyed;
}

struct GrowthCase {
  const char* name;
  std::int32_t fromAcres;
  std::int32_t toAcres;
  // ley lines, universities, libraries, houses, towers, labs, power
  std::array<std::int64_t, 7> expected;
};

QUORVEL_PRINT_ROWS_BY_NAME(GrowthCase)

class WhatToBuildNextWorked : public testing::TestWithParam<GrowthCase> {};

// The worked gin runs: at 10,000 acres 2,500 ley lines, 1,574 universities,
// 57 libraries, 5,075 houses, 628 towers, 17 labs and power 369,175; at 50,000
// acres 12,737, 7,947, 370, 25,525, 3,178, 93 and 1,875,716.
TEST_P(WhatToBuildNextWorked, GivesBothMixesAndTheSignedDifference) {
  const GrowthCase& row = GetParam();
  const GrowthStep step = WhatToBuildNext(FullRun(10000), row.fromAcres, row.toAcres);
  EXPECT_EQ(step.From.Acres, row.fromAcres);
  EXPECT_EQ(step.To.Acres, row.toAcres);
  EXPECT_EQ(step.From.Result, RunOptimiser(FullRun(row.fromAcres)).Result);
  EXPECT_EQ(step.To.Result, RunOptimiser(FullRun(row.toAcres)).Result);
  const std::array<std::int64_t, 7>& e = row.expected;
  EXPECT_EQ(KeyedJsonFigures(step), (KeyedDifferences{{"ley_lines", e[0]},
                                                      {"universities", e[1]},
                                                      {"libraries", e[2]},
                                                      {"houses", e[3]},
                                                      {"towers", e[4]},
                                                      {"labs", e[5]},
                                                      {"power", e[6]}}));
}

INSTANTIATE_TEST_SUITE_P(
    GinWorkedRuns, WhatToBuildNextWorked,
    testing::Values(
        GrowthCase{"From10kTo50k", 10000, 50000, {10237, 6373, 313, 20450, 2550, 76, 1506541}},
        GrowthCase{
            "From50kDownTo10k", 50000, 10000, {-10237, -6373, -313, -20450, -2550, -76, -1506541}},
        GrowthCase{"SameLand", 10000, 10000, {0, 0, 0, 0, 0, 0, 0}}),
    ::testing_support::NamedAfterRow());

// "Co postavit" lists the buildings as the result panel does, then the
// power, which the JSON also keeps for last.
TEST(BuildFigures, FollowTheResultPanelThenThePower) {
  const GrowthStep step = WhatToBuildNext(FullRun(10000), 10000, 50000);
  std::string lines;
  for (const BuildFigure& figure : BuildFigures(step)) {
    lines += (IsPowerGained(figure) ? std::string("sílu") : words::Captioned(figure.Figure->Name)) +
             " " + std::to_string(figure.More) + "\n";
  }
  EXPECT_EQ(lines,
            "Siločáry : 10237\nUniverzity : 6373\nDomky : 20450\nKnihovny : 313\n"
            "Magický Věže : 2550\nLaboratoře : 76\nsílu 1506541\n");
}

// The figures at the run's last level are compared, not those of an
// earlier level the arrays also hold.
TEST(MoreOf, ReadsEachMixAtItsOwnLevel) {
  GrowthStep step;
  step.From.Level = 1;
  step.From.Result.BestLeyLines[0] = 999;
  step.From.Result.BestLeyLines[1] = 100;
  step.From.Result.BestPower = 10;
  step.To.Level = 3;
  step.To.Result.BestLeyLines[1] = 999;
  step.To.Result.BestLeyLines[3] = 130;
  step.To.Result.BestPower = INT32_MAX;
  EXPECT_EQ(MoreOf(FigureOf(&ResultRow::LeyLines), step), 30);
  EXPECT_EQ(MoreOf(FigureOf(&ResultRow::Power), step), std::int64_t{INT32_MAX} - 10);
}

TEST(MoreOf, HoldsTheWidestDifferenceOfTwo32BitFigures) {
  GrowthStep step;
  step.From.Result.BestHouses = INT32_MIN;
  step.To.Result.BestHouses = INT32_MAX;
  EXPECT_EQ(MoreOf(FigureOf(&ResultRow::Houses), step), 4294967295);
}

}  // namespace
}  // namespace quorvel
