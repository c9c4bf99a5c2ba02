// A comparison on a thread of its own, as the comparison window runs it: the
// owner takes rows and progress whenever it looks and never waits for the
// runs; a stop request, a failed run and the owner going away all end the
// thread. Built with ThreadSanitizer in CI.

#include "job/comparison_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::NamedLandRun;

// The pause between two looks at a running comparison, also used while waiting for a first run to
// start.
constexpr auto kComparisonLookEvery = std::chrono::milliseconds(5);

// Puts the given run in place of the real optimiser, so a test decides how long a run takes and
// whether it fails.
ComparisonOptions ComparedWith(SingleRun run, unsigned threads = 2) {
  ComparisonOptions options;
  options.Threads = threads;
  options.ProgressInterval = std::chrono::milliseconds(1);
  options.Run = std::move(run);
  return options;
}

GubSettings GubWithoutCanals(std::int32_t acres) {
  GubSettings gub;
  gub.Acres = acres;
  gub.Facilities.Canals = false;
  return gub;
}

// Looks as a window's timer looks, until the comparison has ended; every row
// in the order handed over, and the last delivery.
struct CollectedComparison {
  std::vector<ComparisonRow> rows;
  // Holds the final State, Total, Done and Failure. Its Rows are only those of the last look; the
  // complete list is in rows above.
  ComparisonDelivery last;
};

// Each Take hands over what has come since the one before, so the rows are joined here. It returns
// only when the state is no longer Running; a test that holds its runs back must release them
// before calling it.
CollectedComparison CollectComparison(ComparisonThread& comparison) {
  CollectedComparison collected;
  while (true) {
    ComparisonDelivery delivery = comparison.Take();
    // Added before the state is looked at, because the delivery that tells of the end may bring
    // rows as well.
    collected.rows.insert(collected.rows.end(), delivery.Rows.begin(), delivery.Rows.end());
    if (delivery.State != JobState::Running) {
      collected.last = std::move(delivery);
      return collected;
    }
    std::this_thread::sleep_for(kComparisonLookEvery);
  }
}

TEST(ComparisonThread, HandsOverEveryVariantsRowInOrderThenItsEnd) {
  const GubSettings own = GubWithoutCanals(20000);
  ComparisonThread comparison(own, ComparisonKind::All, ComparedWith(NamedLandRun, 3));
  const std::vector<GubSettings> variants = ComparisonVariants(own, ComparisonKind::All);
  // The list of variants can be read while the runs are still going.
  EXPECT_EQ(comparison.Variants(), variants);
  const CollectedComparison collected = CollectComparison(comparison);
  EXPECT_EQ(collected.last.State, JobState::Finished);
  EXPECT_EQ(collected.last.Total, static_cast<std::int64_t>(variants.size()));
  EXPECT_EQ(collected.last.Done, static_cast<std::int64_t>(variants.size()));
  ASSERT_EQ(collected.rows.size(), variants.size());
  for (std::size_t i = 0; i < collected.rows.size(); ++i) {
    EXPECT_EQ(collected.rows[i].Variant, i);
    EXPECT_EQ(collected.rows[i].Settings, variants[i]) << i;
  }
  // Rows are handed over once; a look after the end finds none left.
  EXPECT_TRUE(comparison.Take().Rows.empty());
}

TEST(ComparisonThread, TheTotalIsKnownBeforeTheFirstRow) {
  std::promise<void> gate;
  // A shared future, copied into the run, lets several workers wait at the same gate.
  const std::shared_future<void> opened = gate.get_future().share();
  ComparisonThread comparison(GubWithoutCanals(10000), ComparisonKind::Races,
                              ComparedWith([opened](const OptimiserSettings& settings) {
                                // No run can finish before the gate opens, so the first delivery
                                // is certain to be taken before any row exists.
                                opened.wait();
                                return NamedLandRun(settings);
                              }));
  const ComparisonDelivery first = comparison.Take();
  // These checks are not fatal on purpose of order: an early return here would destroy the
  // comparison, which joins its workers, while they still wait for the gate.
  EXPECT_EQ(first.Total, 9);
  EXPECT_EQ(first.State, JobState::Running);
  gate.set_value();
  EXPECT_EQ(CollectComparison(comparison).last.State, JobState::Finished);
}

TEST(ComparisonThread, RowsAreThoseOfSingleRuns) {
  const GubSettings own = GubWithoutCanals(30000);
  // Without options the comparison does the real optimiser's runs.
  ComparisonThread comparison(own, ComparisonKind::Facilities);
  const CollectedComparison collected = CollectComparison(comparison);
  ASSERT_EQ(collected.last.State, JobState::Finished);
  ASSERT_EQ(collected.rows.size(), comparison.Variants().size());
  const RunOutcome ownRun = RunOptimiser(ForRun(own));
  for (const ComparisonRow& row : collected.rows) {
    const RunOutcome single = RunOptimiser(ForRun(row.Settings));
    EXPECT_EQ(row.Outcome.Result, single.Result) << row.Variant;
    // An empty change never equals a number, so this also demands that each variant finds a mix.
    EXPECT_EQ(row.PowerChange, std::int64_t{single.Result.BestPower} - ownRun.Result.BestPower)
        << row.Variant;
  }
}

TEST(ComparisonThread, AStopRequestEndsTheComparisonCancelledWithItsWorkersJoined) {
  std::promise<void> gate;
  const std::shared_future<void> opened = gate.get_future().share();
  // Declared before the comparison and so destroyed after it, as the workers hold a reference to
  // it.
  std::atomic<int> runs{0};
  ComparisonThread comparison(GubWithoutCanals(10000), ComparisonKind::All,
                              ComparedWith([&runs, opened](const OptimiserSettings& settings) {
                                ++runs;
                                opened.wait();
                                return NamedLandRun(settings);
                              }));
  while (runs.load() < 1) std::this_thread::sleep_for(kComparisonLookEvery);
  // Asked while at least one run is held at the gate, so the comparison cannot have finished
  // already.
  comparison.RequestStop();
  // Needed before collecting: a worker waiting at the gate cannot end, and neither could the
  // comparison.
  gate.set_value();
  const CollectedComparison collected = CollectComparison(comparison);
  EXPECT_EQ(collected.last.State, JobState::Cancelled);
  comparison.Join();
  // The workers may finish the runs they had started, and quick runs may
  // follow them before the stop is seen; the rows handed over stop short.
  EXPECT_LT(collected.rows.size(), comparison.Variants().size());
  // Read after Join, so the count should be final; the pause gives a stray worker time to raise
  // it.
  const int runsAtTheEnd = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);  // joined: no worker runs on
}

TEST(ComparisonThread, AFailedRunEndsTheComparisonWithItsReason) {
  const GubSettings own = GubWithoutCanals(10000);
  // The run tells the races apart by the coefficients in its settings.
  const RaceCoefficients ownRace = ForRun(own).Coefficients;
  // Every other race fails; the player's own row may come first.
  ComparisonThread comparison(own, ComparisonKind::Races,
                              ComparedWith([ownRace](const OptimiserSettings& settings) {
                                if (settings.Coefficients != ownRace) {
                                  throw std::runtime_error("out of memory");
                                }
                                return NamedLandRun(settings);
                              }));
  const CollectedComparison collected = CollectComparison(comparison);
  EXPECT_EQ(collected.last.State, JobState::Failed);
  // The exception's text arrives as part of the delivery; nothing is thrown at the owner who calls
  // Take.
  EXPECT_EQ(collected.last.Failure, "out of memory");
  // The own row is first in order and the next variant fails, so no other row can come out. No
  // rows at all is accepted too.
  for (const ComparisonRow& row : collected.rows) EXPECT_TRUE(row.IsOwn()) << row.Variant;
}

TEST(ComparisonThread, TheOwnerGoingAwayStopsAndJoinsTheRuns) {
  std::atomic<int> runs{0};
  {
    // The block ends without RequestStop or Join, which leaves both to the comparison's
    // destructor.
    ComparisonThread comparison(GubWithoutCanals(10000), ComparisonKind::All,
                                ComparedWith([&runs](const OptimiserSettings& settings) {
                                  ++runs;
                                  // Keeps the runs long enough that the comparison is likely still
                                  // busy when the block ends.
                                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                  return NamedLandRun(settings);
                                }));
    while (runs.load() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The counter lives outside the block, so a worker that outlived the comparison would raise it
  // during the pause, which is as long as ten of these runs.
  const int runsAtTheEnd = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs.load(), runsAtTheEnd);
}

}  // namespace
}  // namespace quorvel
