// What to build next between two worked runs, growing up and growing down.

#include <gtest/gtest.h>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"
#include "services/build_difference.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;

struct GrowthCase {
  const char* name;
  std::int32_t fromAcres;
  std::int32_t toAcres;
  BuildDifference expected;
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
  EXPECT_EQ(step.Build, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    GinWorkedRuns, WhatToBuildNextWorked,
    testing::Values(
        GrowthCase{"From10kTo50k", 10000, 50000, {10237, 6373, 313, 20450, 2550, 76, 1506541}},
        GrowthCase{
            "From50kDownTo10k", 50000, 10000, {-10237, -6373, -313, -20450, -2550, -76, -1506541}},
        GrowthCase{"SameLand", 10000, 10000, {0, 0, 0, 0, 0, 0, 0}}),
    ::testing_support::NamedAfterRow());

// The figures at the run's last level are compared, not those of an
// earlier level the arrays also hold.
TEST(DifferenceBetween, ReadsEachMixAtItsOwnLevel) {
  RunOutcome from;
  from.Level = 1;
  from.Result.BestLeyLines[0] = 999;
  from.Result.BestLeyLines[1] = 100;
  from.Result.BestPower = 10;
  RunOutcome to;
  to.Level = 3;
  to.Result.BestLeyLines[1] = 999;
  to.Result.BestLeyLines[3] = 130;
  to.Result.BestPower = INT32_MAX;
  const BuildDifference build = DifferenceBetween(from, to);
  EXPECT_EQ(build.LeyLines, 30);
  EXPECT_EQ(build.Power, std::int64_t{INT32_MAX} - 10);
}

TEST(DifferenceBetween, HoldsTheWidestDifferenceOfTwo32BitFigures) {
  RunOutcome from;
  from.Result.BestHouses = INT32_MIN;
  RunOutcome to;
  to.Result.BestHouses = INT32_MAX;
  EXPECT_EQ(DifferenceBetween(from, to).Houses, 4294967295);
}

}  // namespace
}  // namespace quorvel
