// The lists of runs on a thread of their own, as the planner's (its plans
// and its build plans) and the comparison's windows run them: the owner takes rows and progress
// whenever it looks and never waits for the runs; the total is known from the start; a stop
// request, a failed run and the owner going away all end the thread. Built with ThreadSanitizer in
// CI.

#include "job/rows_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "job/build_plan_thread.h"
#include "job/comparison_thread.h"
#include "job/plan_thread.h"
#include "optimiser/run_optimiser.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::NamedLandRun;

constexpr auto kLookEvery = std::chrono::milliseconds(5);

GubSettings GubWithoutCanals(std::int32_t acres) {
  GubSettings gub;
  gub.Acres = acres;
  gub.Facilities.Canals = false;
  return gub;
}

}  // namespace

// The threads under test, named so in the test list
// ("RowsThreads.Test<quorvel::threads::Plan>").
namespace threads {

// The plan's thread over 10,000 to 20,000 acres in steps of 7: more rows
// than a look takes at once, and a step that stops short of the end.
struct Plan {
  using Thread = PlanThread;
  using Row = ResultRow;
  static constexpr LandRange kRange{10000, 20000, 7};
  static std::int64_t Rows() { return 1429; }

  static std::unique_ptr<Thread> Start(const OrderedRunsOptions& options) {
    return std::make_unique<PlanThread>(OptimiserSettings{}, kRange, options);
  }
  static std::int64_t IndexOfRun(const OptimiserSettings& settings) {
    return (settings.Acres - kRange.From) / kRange.Step;
  }
  static std::int64_t IndexOfRow(const Row& row) { return (row.Acres - kRange.From) / kRange.Step; }
  static void ExpectRowAt(const Row& row, std::int64_t index) {
    EXPECT_EQ(row.Acres, kRange.At(index));
    EXPECT_EQ(row.Power, row.Acres * 37) << index;
  }

  // Real runs: a plan of three sizes with research.
  static std::unique_ptr<Thread> StartRealRuns() {
    return std::make_unique<PlanThread>(RealSettings(), LandRange{10000, 12000, 1000});
  }
  static std::int64_t RealRows() { return 3; }
  static void ExpectTheSingleRun(const Row& row) {
    OptimiserSettings at = RealSettings();
    at.Acres = row.Acres;
    EXPECT_EQ(row, RowOf(RunOptimiser(at))) << row.Acres;
  }
  static OptimiserSettings RealSettings() {
    return testing_fixtures::FullRun(10000, Race::Hobit, "1");
  }
};

// The build plan's thread from a gub of 10,000 acres to 10,400 in steps of
// 7: each step a search that keeps every building, so fewer steps than the
// plan's sizes; the single runs are the options' (the best beside each
// step).
struct BuildPlan {
  using Thread = BuildPlanThread;
  using Row = BuildPlanRow;
  static constexpr LandRange kRange{10000, 10400, 7};
  static std::int64_t Rows() { return 58; }
  static constexpr BuildingMix kOwn{2500, 1600, 100};

  static OptimiserSettings Settings() { return ForRun(GubSettings{}); }
  static std::unique_ptr<Thread> Start(const OrderedRunsOptions& options) {
    return std::make_unique<BuildPlanThread>(Settings(), kOwn, kRange, options);
  }
  static std::int64_t IndexOfRun(const OptimiserSettings& settings) {
    return (settings.Acres - kRange.From) / kRange.Step;
  }
  static std::int64_t IndexOfRow(const Row& row) {
    return (row.Mix.Acres - kRange.From) / kRange.Step;
  }
  static void ExpectRowAt(const Row& row, std::int64_t index) {
    EXPECT_EQ(row.Mix.Acres, kRange.At(index));
    EXPECT_TRUE(row.HasResult()) << index;
  }

  // Real runs: the plan's first three steps, each the step the plan makes.
  static constexpr LandRange kRealRange{10000, 12000, 1000};
  static std::unique_ptr<Thread> StartRealRuns() {
    return std::make_unique<BuildPlanThread>(Settings(), kOwn, kRealRange);
  }
  static std::int64_t RealRows() { return 3; }
  static void ExpectTheSingleRun(const Row& row) {
    static const std::vector<BuildPlanStep> plan = MakeBuildPlan(Settings(), kOwn, kRealRange);
    const auto index =
        static_cast<std::size_t>((row.Mix.Acres - kRealRange.From) / kRealRange.Step);
    EXPECT_EQ(row, BuildPlanRowOf(plan.at(index))) << row.Mix.Acres;
  }
};

// The comparison's thread over every variant of a gub of 20,000 acres
// without canals.
struct Comparison {
  using Thread = ComparisonThread;
  using Row = ComparisonRow;
  static std::unique_ptr<Thread> Start(const OrderedRunsOptions& options) {
    return std::make_unique<ComparisonThread>(Own(), ComparisonKind::All, options);
  }
  static std::int64_t IndexOfRun(const OptimiserSettings& settings) {
    const std::vector<GubSettings>& variants = Variants();
    for (std::size_t i = 0; i < variants.size(); ++i) {
      if (ForRun(variants[i]) == settings) return static_cast<std::int64_t>(i);
    }
    throw std::logic_error("a run of settings no variant has");
  }
  static std::int64_t IndexOfRow(const Row& row) { return static_cast<std::int64_t>(row.Variant); }
  static void ExpectRowAt(const Row& row, std::int64_t index) {
    EXPECT_EQ(row.Variant, static_cast<std::size_t>(index));
    EXPECT_EQ(row.Settings, Variants()[static_cast<std::size_t>(index)]) << index;
  }

  // Real runs: the facilities of a gub of 30,000 acres without canals.
  static std::unique_ptr<Thread> StartRealRuns() {
    return std::make_unique<ComparisonThread>(GubWithoutCanals(30000), ComparisonKind::Facilities);
  }
  static std::int64_t RealRows() {
    return static_cast<std::int64_t>(
        ComparisonVariants(GubWithoutCanals(30000), ComparisonKind::Facilities).size());
  }
  static void ExpectTheSingleRun(const Row& row) {
    const RunOutcome own = RunOptimiser(ForRun(GubWithoutCanals(30000)));
    const RunOutcome single = RunOptimiser(ForRun(row.Settings));
    EXPECT_EQ(row.Outcome.Result, single.Result) << row.Variant;
    EXPECT_EQ(row.PowerChange, std::int64_t{single.Result.BestPower} - own.Result.BestPower)
        << row.Variant;
  }

  static std::int64_t Rows() { return static_cast<std::int64_t>(Variants().size()); }
  static GubSettings Own() { return GubWithoutCanals(20000); }
  static const std::vector<GubSettings>& Variants() {
    static const std::vector<GubSettings> variants = ComparisonVariants(Own(), ComparisonKind::All);
    return variants;
  }
};

}  // namespace threads

namespace {

OrderedRunsOptions ThreadsRunning(SingleRun run, unsigned threads = 2) {
  OrderedRunsOptions options;
  options.Threads = threads;
  options.ProgressInterval = std::chrono::milliseconds(1);
  options.Run = std::move(run);
  return options;
}

// Looks as a window's timer looks, until the runs have ended; every row in
// the order handed over, and the last delivery.
template <class Row>
struct Collected {
  std::vector<Row> rows;
  RowsDelivery<Row> last;
};

template <class Row>
Collected<Row> CollectToTheEnd(RowsThread<Row>& thread) {
  Collected<Row> collected;
  while (true) {
    RowsDelivery<Row> delivery = thread.Take();
    collected.rows.insert(collected.rows.end(), delivery.Rows.begin(), delivery.Rows.end());
    if (delivery.State != JobState::Running) {
      collected.last = std::move(delivery);
      return collected;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
}

// Runs that wait until the test opens the gate.
class Gate {
 public:
  SingleRun Runs(std::atomic<int>& started) {
    return [&started, opened = opened_](const OptimiserSettings& settings) {
      ++started;
      opened.wait();
      return NamedLandRun(settings);
    };
  }
  void Open() { gate_.set_value(); }

 private:
  std::promise<void> gate_;
  std::shared_future<void> opened_ = gate_.get_future().share();
};

template <class List>
class RowsThreads : public testing::Test {};

using ThreadsUnderTest = testing::Types<threads::Plan, threads::BuildPlan, threads::Comparison>;
TYPED_TEST_SUITE(RowsThreads, ThreadsUnderTest);

TYPED_TEST(RowsThreads, HandOverEveryRowInOrderThenTheirEnd) {
  const auto thread = TypeParam::Start(ThreadsRunning(NamedLandRun, 3));
  const auto collected = CollectToTheEnd(*thread);
  EXPECT_EQ(collected.last.State, JobState::Finished);
  EXPECT_EQ(collected.last.Total, TypeParam::Rows());
  EXPECT_EQ(collected.last.Done, TypeParam::Rows());
  ASSERT_EQ(static_cast<std::int64_t>(collected.rows.size()), TypeParam::Rows());
  for (std::size_t i = 0; i < collected.rows.size(); ++i) {
    TypeParam::ExpectRowAt(collected.rows[i], static_cast<std::int64_t>(i));
  }
  // Nothing more once the end has been handed over.
  EXPECT_TRUE(thread->Take().Rows.empty());
}

TYPED_TEST(RowsThreads, KnowTheTotalBeforeTheFirstRow) {
  Gate gate;
  std::atomic<int> started{0};
  const auto thread = TypeParam::Start(ThreadsRunning(gate.Runs(started)));
  EXPECT_EQ(thread->Total(), TypeParam::Rows());
  const auto first = thread->Take();
  EXPECT_EQ(first.Total, TypeParam::Rows());
  EXPECT_EQ(first.State, JobState::Running);
  gate.Open();
  EXPECT_EQ(CollectToTheEnd(*thread).last.State, JobState::Finished);
}

TYPED_TEST(RowsThreads, HandOverTheRowsOfSingleRuns) {
  const auto thread = TypeParam::StartRealRuns();
  const auto collected = CollectToTheEnd(*thread);
  ASSERT_EQ(collected.last.State, JobState::Finished);
  ASSERT_EQ(static_cast<std::int64_t>(collected.rows.size()), TypeParam::RealRows());
  for (const auto& row : collected.rows) TypeParam::ExpectTheSingleRun(row);
}

TYPED_TEST(RowsThreads, EndCancelledOnAStopRequestWithTheirWorkersJoined) {
  Gate gate;
  std::atomic<int> runs{0};
  const auto thread = TypeParam::Start(ThreadsRunning(gate.Runs(runs)));
  while (runs.load() < 1) std::this_thread::sleep_for(kLookEvery);
  thread->RequestStop();
  gate.Open();
  const auto collected = CollectToTheEnd(*thread);
  EXPECT_EQ(collected.last.State, JobState::Cancelled);
  thread->Join();
  // The workers may finish the runs they had started, and quick runs may
  // follow them before the stop is seen; the rows handed over stop short.
  EXPECT_LT(static_cast<std::int64_t>(collected.rows.size()), TypeParam::Rows());
  const int runsAtTheEnd = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);  // joined: no worker runs on
}

TYPED_TEST(RowsThreads, EndWithTheReasonOfAFailedRun) {
  // The second row's run fails; the first may have come before.
  const auto thread = TypeParam::Start(ThreadsRunning([](const OptimiserSettings& settings) {
    if (TypeParam::IndexOfRun(settings) == 1) throw std::runtime_error("out of memory");
    return NamedLandRun(settings);
  }));
  const auto collected = CollectToTheEnd(*thread);
  EXPECT_EQ(collected.last.State, JobState::Failed);
  EXPECT_EQ(collected.last.Failure, "out of memory");
  for (const auto& row : collected.rows) EXPECT_LT(TypeParam::IndexOfRow(row), 1);
}

TYPED_TEST(RowsThreads, StopAndJoinTheirRunsWhenTheOwnerGoesAway) {
  std::atomic<int> runs{0};
  {
    const auto thread = TypeParam::Start(ThreadsRunning([&runs](const OptimiserSettings& settings) {
      ++runs;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return NamedLandRun(settings);
    }));
    while (runs.load() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const int runsAtTheEnd = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);
}

TEST(PlanThread, AStepBelowOneIsRefusedBeforeAnyThreadStarts) {
  EXPECT_THROW(PlanThread(OptimiserSettings{}, LandRange{10000, 20000, 0}), std::invalid_argument);
}

TEST(BuildPlanThread, AStepBelowOneIsRefusedBeforeAnyThreadStarts) {
  EXPECT_THROW(BuildPlanThread(OptimiserSettings{}, {}, LandRange{10000, 20000, 0}),
               std::invalid_argument);
}

TEST(ComparisonThread, ListsThePlayersSettingsAndTheirVariantsInTheRowsOrder) {
  const ComparisonThread comparison(threads::Comparison::Own(), ComparisonKind::All,
                                    ThreadsRunning(NamedLandRun));
  EXPECT_EQ(comparison.Variants(), threads::Comparison::Variants());
  EXPECT_EQ(comparison.Total(), threads::Comparison::Rows());
}

}  // namespace
}  // namespace quorvel
