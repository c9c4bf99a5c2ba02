// The growth plan on a thread of its own, as the planner window runs it:
// the owner takes rows and progress whenever it looks and never waits for
// the plan; a stop request, a failed run and the owner going away all end
// the thread. Built with ThreadSanitizer in CI.

#include "job/plan_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::NamedLandRun;

constexpr auto kLookEvery = std::chrono::milliseconds(5);

PlanOptions WithRun(SingleRun run, unsigned threads = 2) {
  PlanOptions options;
  options.Threads = threads;
  options.ProgressInterval = std::chrono::milliseconds(1);
  options.Run = std::move(run);
  return options;
}

// Looks as a window's timer looks, until the plan has ended; every row in
// the order handed over, and the last delivery.
struct Collected {
  std::vector<ResultRow> rows;
  PlanDelivery last;
  int looks = 0;
};

Collected CollectToTheEnd(PlanThread& plan) {
  Collected collected;
  while (true) {
    PlanDelivery delivery = plan.Take();
    ++collected.looks;
    collected.rows.insert(collected.rows.end(), delivery.Rows.begin(), delivery.Rows.end());
    if (delivery.State != PlanState::Running) {
      collected.last = std::move(delivery);
      return collected;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
}

TEST(PlanThread, HandsOverEveryRowInLandOrderThenItsEnd) {
  PlanThread plan(OptimiserSettings{}, LandRange{10000, 20000, 7}, WithRun(NamedLandRun, 3));
  const Collected collected = CollectToTheEnd(plan);
  EXPECT_EQ(collected.last.State, PlanState::Finished);
  EXPECT_EQ(collected.last.Total, 1429);
  EXPECT_EQ(collected.last.Done, 1429);
  ASSERT_EQ(collected.rows.size(), 1429u);
  for (std::size_t i = 0; i < collected.rows.size(); ++i) {
    EXPECT_EQ(collected.rows[i].Acres, 10000 + static_cast<std::int32_t>(i) * 7) << i;
    EXPECT_EQ(collected.rows[i].Power, collected.rows[i].Acres * 37) << i;
  }
  // Nothing more once the end has been handed over.
  EXPECT_TRUE(plan.Take().Rows.empty());
}

TEST(PlanThread, RowsAreThoseOfSingleRuns) {
  const OptimiserSettings settings = testing_fixtures::FullRun(10000, Race::Hobit, "1");
  PlanThread plan(settings, LandRange{10000, 12000, 1000});
  const Collected collected = CollectToTheEnd(plan);
  ASSERT_EQ(collected.last.State, PlanState::Finished);
  ASSERT_EQ(collected.rows.size(), 3u);
  for (const ResultRow& row : collected.rows) {
    OptimiserSettings at = settings;
    at.Acres = row.Acres;
    EXPECT_EQ(row, RowOf(RunOptimiser(at))) << row.Acres;
  }
}

TEST(PlanThread, AStopRequestEndsALongPlanCancelled) {
  std::atomic<int> runs{0};
  PlanThread plan(OptimiserSettings{}, LandRange{10000, 500000, 1}, WithRun([&](const auto& s) {
                    ++runs;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return NamedLandRun(s);
                  }));
  while (plan.Take().Rows.empty() && runs.load() < 10) std::this_thread::sleep_for(kLookEvery);
  plan.RequestStop();
  const Collected collected = CollectToTheEnd(plan);
  EXPECT_EQ(collected.last.State, PlanState::Cancelled);
  plan.Join();
  const int runsAtTheEnd = runs.load();
  EXPECT_LT(runsAtTheEnd, 490001);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);  // joined: no worker runs on
}

TEST(PlanThread, AFailedRunEndsThePlanWithItsReason) {
  PlanThread plan(OptimiserSettings{}, LandRange{10000, 20000, 1000},
                  WithRun([](const OptimiserSettings& settings) {
                    if (settings.Acres == 15000) throw std::runtime_error("out of memory");
                    return NamedLandRun(settings);
                  }));
  const Collected collected = CollectToTheEnd(plan);
  EXPECT_EQ(collected.last.State, PlanState::Failed);
  EXPECT_EQ(collected.last.Failure, "out of memory");
  // The rows before the failed size may have come; none after it.
  for (const ResultRow& row : collected.rows) EXPECT_LT(row.Acres, 15000);
}

TEST(PlanThread, TheOwnerGoingAwayStopsAndJoinsThePlan) {
  std::atomic<int> runs{0};
  {
    PlanThread plan(OptimiserSettings{}, LandRange{10000, 500000, 1}, WithRun([&](const auto& s) {
                      ++runs;
                      return NamedLandRun(s);
                    }));
    while (runs.load() < 100) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const int runsAtTheEnd = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);
}

TEST(PlanThread, AStepBelowOneIsRefusedBeforeAnyThreadStarts) {
  EXPECT_THROW(PlanThread(OptimiserSettings{}, LandRange{10000, 20000, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
