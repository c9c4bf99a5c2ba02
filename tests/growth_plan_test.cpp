// The growth plan: rows equal to single runs at every size of its range, in
// land order, and the range's sizes. How the plan hands its rows over, is
// cancelled and fails is the comparison's way too: lists_of_runs_test.cpp.
// Built with ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"
#include "services/growth_plan.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;
using testing_fixtures::PresetRun;

// Rows are kept in the order they are handed over, which lets the test match each one to a size by
// its index.
class KeptPlanRows : public RowsObserver<RunOutcome> {
 public:
  void OnRow(const RunOutcome& outcome) override { rows.push_back(outcome); }
  std::vector<RunOutcome> rows;
};

struct PlanCase {
  const char* name;
  OptimiserSettings settings;
  LandRange range;
};

QUORVEL_PRINT_ROWS_BY_NAME(PlanCase)

class GrowthPlanRows : public testing::TestWithParam<PlanCase> {};

TEST_P(GrowthPlanRows, EqualSingleRunsAtEverySize) {
  KeptPlanRows observer;
  OrderedRunsOptions options;
  // With two threads a later size can finish before an earlier one, so the check by index also
  // covers the ordering.
  options.Threads = 2;
  ASSERT_EQ(RunGrowthPlan(GetParam().settings, GetParam().range, observer, options),
            OrderedRunsEnd::Finished);
  // This has to stop the test on a mismatch, because the loop below runs over the rows received
  // and would not notice missing ones.
  ASSERT_EQ(static_cast<std::int64_t>(observer.rows.size()), GetParam().range.Count());
  for (std::size_t i = 0; i < observer.rows.size(); ++i) {
    OptimiserSettings single = GetParam().settings;
    single.Acres = GetParam().range.At(static_cast<std::int64_t>(i));
    const RunOutcome expected = RunOptimiser(single);
    const RunOutcome& row = observer.rows[i];
    EXPECT_EQ(row.Acres, single.Acres);
    EXPECT_EQ(row.Result, expected.Result) << "at " << single.Acres;
    EXPECT_EQ(row.Level, expected.Level) << "at " << single.Acres;
    EXPECT_EQ(row.EvaluationsDone, expected.EvaluationsDone) << "at " << single.Acres;
  }
}

// Each range is first size, last size and step. The last one yields 20000, 20004 and 20008 and
// never reaches its end of 20010, so three rows are expected.
INSTANTIATE_TEST_SUITE_P(
    Ranges, GrowthPlanRows,
    testing::Values(
        PlanCase{"FiveNeighbouringSizes", FullRun(10000), {10000, 10004, 1}},
        PlanCase{"ResearchEveryTenThousand", FullRun(20000, Race::Gin, "1"), {20000, 50000, 10000}},
        PlanCase{"PresetBroucekStepMissingTheEnd",
                 PresetRun(20000, 120, 3000, 500, Race::Broucek),
                 {20000, 20010, 4}}),
    ::testing_support::NamedAfterRow());

TEST(LandRange, CountsTheSizesFromFromUpToTo) {
  EXPECT_EQ((LandRange{10000, 500000, 1}).Count(), 490001);
  EXPECT_EQ((LandRange{10000, 500000, 1000}).Count(), 491);
  EXPECT_EQ((LandRange{20000, 20010, 4}).Count(), 3);  // 20000, 20004, 20008
  EXPECT_EQ((LandRange{20000, 20010, 4}).At(2), 20008);
  EXPECT_EQ((LandRange{20000, 10000, 1}).Count(), 0);
  // The full range holds 2^32 sizes, so both the difference of its ends and the count need more
  // than 32 bits.
  EXPECT_EQ((LandRange{INT32_MIN, INT32_MAX, 1}).Count(), 4294967296);
}

TEST(GrowthPlan, RefusesAStepBelowOne) {
  KeptPlanRows observer;
  // A step of 0 would never move on from the first size; it is refused with an exception, not
  // through the returned OrderedRunsEnd.
  EXPECT_THROW(RunGrowthPlan(FullRun(10000), {10000, 20000, 0}, observer), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
