// The growth plan: rows equal to single runs, in land order through a reorder
// window smaller than the range, on the calling thread; cancellation and
// failures that end it with every worker joined. Built with ThreadSanitizer
// in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "run_fixtures.h"
#include "services/growth_plan.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;
using testing_fixtures::NamedLandRun;
using testing_fixtures::PresetRun;

// Keeps every row and progress report, and on which thread each came.
class RecordingObserver : public PlanObserver {
 public:
  void OnRow(const RunOutcome& outcome) override {
    Record();
    rows.push_back(outcome);
    rowsSeen.store(static_cast<std::int64_t>(rows.size()));
  }
  void OnProgress(std::int64_t done, std::int64_t total) override {
    Record();
    progress.emplace_back(done, total);
  }
  bool StopRequested() override {
    Record();
    return stopAfterRows > 0 && static_cast<std::int64_t>(rows.size()) >= stopAfterRows;
  }

  std::vector<RunOutcome> rows;
  std::atomic<std::int64_t> rowsSeen{0};
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  std::int64_t stopAfterRows = 0;
  std::vector<std::thread::id> threads;

 private:
  void Record() { threads.push_back(std::this_thread::get_id()); }
};

// A fake run that counts its calls and the calls under way, and notes any
// call that comes after the plan has returned.
struct CountingRun {
  std::atomic<int> calls{0};
  std::atomic<int> underWay{0};
  std::atomic<bool> planReturned{false};
  std::atomic<bool> calledAfterReturn{false};

  SingleRun Run() {
    return [this](const OptimiserSettings& settings) {
      if (planReturned) calledAfterReturn = true;
      ++calls;
      ++underWay;
      RunOutcome outcome = NamedLandRun(settings);
      --underWay;
      return outcome;
    };
  }
};

struct PlanCase {
  const char* name;
  OptimiserSettings settings;
  LandRange range;
};

QUORVEL_PRINT_ROWS_BY_NAME(PlanCase)

class GrowthPlanRows : public testing::TestWithParam<PlanCase> {};

TEST_P(GrowthPlanRows, EqualSingleRunsAtEverySize) {
  RecordingObserver observer;
  PlanOptions options;
  options.Threads = 2;
  ASSERT_EQ(RunGrowthPlan(GetParam().settings, GetParam().range, observer, options),
            PlanEnd::Finished);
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

INSTANTIATE_TEST_SUITE_P(
    Ranges, GrowthPlanRows,
    testing::Values(
        PlanCase{"FiveNeighbouringSizes", FullRun(10000), {10000, 10004, 1}},
        PlanCase{"ResearchEveryTenThousand", FullRun(20000, Race::Gin, "1"), {20000, 50000, 10000}},
        PlanCase{"PresetBroucekStepMissingTheEnd",
                 PresetRun(20000, 120, 3000, 500, Race::Broucek),
                 {20000, 20010, 4}}),
    ::testing_support::NamedAfterRow());

// The first size is held back until three later ones are done, so rows finish
// out of order; the rows still come in land order, and no run starts more
// than the window ahead of the rows the observer has had.
TEST(GrowthPlan, RowsComeInLandOrderThroughAWindowSmallerThanTheRange) {
  const LandRange range{10000, 10099, 1};
  constexpr std::size_t kWindow = 4;
  RecordingObserver observer;
  std::atomic<int> finished{0};
  std::atomic<bool> startedTooFarAhead{false};
  PlanOptions options;
  options.Threads = 2;
  options.ReorderWindow = kWindow;
  options.Run = [&](const OptimiserSettings& settings) {
    const std::int64_t index = settings.Acres - range.From;
    if (index >= observer.rowsSeen.load() + static_cast<std::int64_t>(kWindow)) {
      startedTooFarAhead = true;
    }
    if (index == 0) {
      while (finished.load() < 3) std::this_thread::yield();
    }
    ++finished;
    return NamedLandRun(settings);
  };
  ASSERT_EQ(RunGrowthPlan(FullRun(10000), range, observer, options), PlanEnd::Finished);
  ASSERT_EQ(observer.rows.size(), 100u);
  for (std::size_t i = 0; i < observer.rows.size(); ++i) {
    EXPECT_EQ(observer.rows[i].Acres, range.At(static_cast<std::int64_t>(i)));
  }
  EXPECT_FALSE(startedTooFarAhead.load());
}

TEST(GrowthPlan, ProgressRisesToTheTotalAndEveryCallComesOnTheCallingThread) {
  RecordingObserver observer;
  PlanOptions options;
  options.Threads = 2;
  options.Run = NamedLandRun;
  ASSERT_EQ(RunGrowthPlan(FullRun(10000), {10000, 20000, 10}, observer, options),
            PlanEnd::Finished);
  ASSERT_FALSE(observer.progress.empty());
  EXPECT_EQ(observer.progress.back(), std::make_pair(std::int64_t{1001}, std::int64_t{1001}));
  for (std::size_t i = 1; i < observer.progress.size(); ++i) {
    EXPECT_LT(observer.progress[i - 1].first, observer.progress[i].first);
  }
  for (const std::thread::id id : observer.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(GrowthPlan, StopsWhenTheObserverAsksAndJoinsEveryWorkerBeforeReturning) {
  RecordingObserver observer;
  observer.stopAfterRows = 3;
  CountingRun run;
  PlanOptions options;
  options.Threads = 2;
  options.ReorderWindow = 8;
  options.Run = run.Run();
  const PlanEnd end = RunGrowthPlan(FullRun(10000), {10000, 500000, 1}, observer, options);
  run.planReturned = true;
  EXPECT_EQ(end, PlanEnd::Cancelled);
  EXPECT_EQ(observer.rows.size(), 3u);
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_LE(run.calls.load(), 3 + 8);  // the rows had, and at most a window ahead
  EXPECT_FALSE(run.calledAfterReturn.load());
}

// The window's use: a cancel button sets a flag on another thread while the
// plan waits for a row that is slow to come.
TEST(GrowthPlan, ACancelFlagSetElsewhereEndsAPlanThatIsWaitingForARow) {
  std::atomic<bool> cancel{false};
  class FlagObserver : public PlanObserver {
   public:
    explicit FlagObserver(std::atomic<bool>& flag) : flag_(flag) {}
    void OnRow(const RunOutcome&) override { ++rows; }
    bool StopRequested() override { return flag_.load(); }
    int rows = 0;

   private:
    std::atomic<bool>& flag_;
  } observer(cancel);
  std::atomic<bool> firstStarted{false};
  PlanOptions options;
  options.Threads = 2;
  options.Run = [&](const OptimiserSettings& settings) {
    // The first size takes until the cancel comes.
    if (settings.Acres == 10000) firstStarted = true;
    while (settings.Acres == 10000 && !cancel.load()) std::this_thread::yield();
    return NamedLandRun(settings);
  };
  std::thread button([&] {
    while (!firstStarted.load()) std::this_thread::yield();
    cancel = true;
  });
  const PlanEnd end = RunGrowthPlan(FullRun(10000), {10000, 500000, 1}, observer, options);
  button.join();
  EXPECT_EQ(end, PlanEnd::Cancelled);
  EXPECT_LE(observer.rows, 1);
}

TEST(GrowthPlan, AFailedRunStopsThePlanAndReachesTheCaller) {
  RecordingObserver observer;
  CountingRun counting;
  PlanOptions options;
  options.Threads = 2;
  const SingleRun counted = counting.Run();
  options.Run = [&](const OptimiserSettings& settings) {
    if (settings.Acres == 10050) throw std::logic_error("no grid at 10050 acres");
    return counted(settings);
  };
  try {
    RunGrowthPlan(FullRun(10000), {10000, 500000, 1}, observer, options);
    ADD_FAILURE() << "the failure did not reach the caller";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "no grid at 10050 acres");
  }
  counting.planReturned = true;
  EXPECT_LE(observer.rows.size(), 50u);
  for (std::size_t i = 0; i < observer.rows.size(); ++i) {
    EXPECT_EQ(observer.rows[i].Acres, 10000 + static_cast<std::int32_t>(i));
  }
  EXPECT_EQ(counting.underWay.load(), 0);
  EXPECT_FALSE(counting.calledAfterReturn.load());
}

TEST(GrowthPlan, AnObserverThatThrowsStopsThePlanWithEveryWorkerJoined) {
  class ThrowingObserver : public PlanObserver {
   public:
    void OnRow(const RunOutcome&) override { throw std::runtime_error("disk full"); }
  } observer;
  CountingRun run;
  PlanOptions options;
  options.Threads = 2;
  options.Run = run.Run();
  EXPECT_THROW(RunGrowthPlan(FullRun(10000), {10000, 500000, 1}, observer, options),
               std::runtime_error);
  run.planReturned = true;
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_FALSE(run.calledAfterReturn.load());
}

TEST(LandRange, CountsTheSizesFromFromUpToTo) {
  EXPECT_EQ((LandRange{10000, 500000, 1}).Count(), 490001);
  EXPECT_EQ((LandRange{10000, 500000, 1000}).Count(), 491);
  EXPECT_EQ((LandRange{20000, 20010, 4}).Count(), 3);  // 20000, 20004, 20008
  EXPECT_EQ((LandRange{20000, 20010, 4}).At(2), 20008);
  EXPECT_EQ((LandRange{20000, 10000, 1}).Count(), 0);
  EXPECT_EQ((LandRange{INT32_MIN, INT32_MAX, 1}).Count(), 4294967296);
}

TEST(GrowthPlan, RefusesAStepBelowOne) {
  RecordingObserver observer;
  EXPECT_THROW(RunGrowthPlan(FullRun(10000), {10000, 20000, 0}, observer), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
