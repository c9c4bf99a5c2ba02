// The two lists of runs made of runs on every core handed over in order, the
// growth plan and the comparison, as their callers meet them: the rows in
// the list's order through a reorder window smaller than the list, every
// call on the calling thread, and a stop, a cancel flag set elsewhere, a
// failed run and an observer that throws each ending the list with every
// worker joined. Built with ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "run_fixtures.h"
#include "services/comparison.h"
#include "services/growth_plan.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;
using testing_fixtures::NamedLandRun;

// Each list's rows lie a land apart from here up: a row is told by its land.
constexpr std::int32_t kFirstLand = 10000;

std::int64_t IndexOfRun(const OptimiserSettings& settings) { return settings.Acres - kFirstLand; }

// Keeps every row and progress report, and on which thread each call came.
template <class Row>
class RecordingObserver : public RowsObserver<Row> {
 public:
  void OnRow(const Row& row) override {
    Record();
    rows.push_back(row);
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

  std::vector<Row> rows;
  std::atomic<std::int64_t> rowsSeen{0};
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  std::int64_t stopAfterRows = 0;
  std::vector<std::thread::id> threads;

 private:
  void Record() { threads.push_back(std::this_thread::get_id()); }
};

// A fake run that counts its calls and the calls under way, and notes any
// call that comes after the list has returned.
struct CountingRun {
  std::atomic<int> calls{0};
  std::atomic<int> underWay{0};
  std::atomic<bool> listReturned{false};
  std::atomic<bool> calledAfterReturn{false};

  SingleRun Run() {
    return [this](const OptimiserSettings& settings) {
      if (listReturned) calledAfterReturn = true;
      ++calls;
      ++underWay;
      RunOutcome outcome = NamedLandRun(settings);
      --underWay;
      return outcome;
    };
  }
};

OrderedRunsOptions OnTwoThreads(SingleRun run = NamedLandRun) {
  OrderedRunsOptions options;
  options.Threads = 2;
  options.Run = std::move(run);
  return options;
}

}  // namespace

// The lists under test, named so in the test list
// ("ListsOfRuns.Test<quorvel::lists::GrowthPlan>").
namespace lists {

// A plan of every size from the first land up, a row a size.
struct GrowthPlan {
  using Row = RunOutcome;
  // Every acre a gub can have.
  static constexpr std::int64_t kLongList = 490001;

  static OrderedRunsEnd Run(std::int64_t rows, RowsObserver<Row>& observer,
                            const OrderedRunsOptions& options) {
    const LandRange range{kFirstLand, static_cast<std::int32_t>(kFirstLand + rows - 1), 1};
    return RunGrowthPlan(FullRun(kFirstLand), range, observer, options);
  }

  static void ExpectRowAt(const Row& row, std::int64_t index) {
    EXPECT_EQ(row.Acres, kFirstLand + index);
    EXPECT_EQ(row.Result.BestPower, row.Acres * 37) << index;
  }
};

// The comparison of the player's land with the lands above it: a list as
// long as a test needs, the player's own first, each row with its change
// against it.
struct Comparison {
  using Row = ComparisonRow;
  // Far more than a comparison of variants has, few enough to keep in
  // memory twice over.
  static constexpr std::int64_t kLongList = 2000;

  static OrderedRunsEnd Run(std::int64_t rows, RowsObserver<Row>& observer,
                            const OrderedRunsOptions& options) {
    std::vector<GubSettings> lands(static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < lands.size(); ++i) {
      lands[i].Acres = kFirstLand + static_cast<std::int32_t>(i);
    }
    return RunComparison(lands, observer, options);
  }

  static void ExpectRowAt(const Row& row, std::int64_t index) {
    EXPECT_EQ(row.Variant, static_cast<std::size_t>(index));
    EXPECT_EQ(row.IsOwn(), index == 0) << index;
    EXPECT_EQ(row.Settings.Acres, kFirstLand + index);
    EXPECT_EQ(row.Outcome.Result.BestPower, row.Outcome.Acres * 37) << index;
    EXPECT_EQ(row.PowerChange, 37 * index) << index;  // against the player's own
  }
};

}  // namespace lists

namespace {

template <class List>
class ListsOfRuns : public testing::Test {
 protected:
  using Row = typename List::Row;
};

using Lists = testing::Types<lists::GrowthPlan, lists::Comparison>;
TYPED_TEST_SUITE(ListsOfRuns, Lists);

// The first row is held back until three later ones are done, so rows
// finish out of order; the rows still come in the list's order, and no run
// starts more than the window ahead of the rows the observer has had.
TYPED_TEST(ListsOfRuns, RowsComeInOrderThroughAWindowSmallerThanTheList) {
  constexpr std::int64_t kRows = 100;
  constexpr std::int64_t kWindow = 4;
  RecordingObserver<typename TestFixture::Row> observer;
  std::atomic<int> finished{0};
  std::atomic<bool> startedTooFarAhead{false};
  OrderedRunsOptions options = OnTwoThreads([&](const OptimiserSettings& settings) {
    const std::int64_t index = IndexOfRun(settings);
    if (index >= observer.rowsSeen.load() + kWindow) startedTooFarAhead = true;
    if (index == 0) {
      while (finished.load() < 3) std::this_thread::yield();
    }
    ++finished;
    return NamedLandRun(settings);
  });
  options.ReorderWindow = kWindow;
  ASSERT_EQ(TypeParam::Run(kRows, observer, options), OrderedRunsEnd::Finished);
  ASSERT_EQ(static_cast<std::int64_t>(observer.rows.size()), kRows);
  for (std::int64_t i = 0; i < kRows; ++i) {
    TypeParam::ExpectRowAt(observer.rows[static_cast<std::size_t>(i)], i);
  }
  EXPECT_FALSE(startedTooFarAhead.load());
}

TYPED_TEST(ListsOfRuns, ProgressRisesToTheTotalAndEveryCallComesOnTheCallingThread) {
  constexpr std::int64_t kRows = 1001;
  RecordingObserver<typename TestFixture::Row> observer;
  ASSERT_EQ(TypeParam::Run(kRows, observer, OnTwoThreads()), OrderedRunsEnd::Finished);
  ASSERT_FALSE(observer.progress.empty());
  EXPECT_EQ(observer.progress.back(), std::make_pair(kRows, kRows));
  for (std::size_t i = 1; i < observer.progress.size(); ++i) {
    EXPECT_LT(observer.progress[i - 1].first, observer.progress[i].first);
  }
  for (const std::thread::id id : observer.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TYPED_TEST(ListsOfRuns, StopsWhenTheObserverAsksAndJoinsEveryWorkerBeforeReturning) {
  RecordingObserver<typename TestFixture::Row> observer;
  observer.stopAfterRows = 3;
  CountingRun run;
  OrderedRunsOptions options = OnTwoThreads(run.Run());
  options.ReorderWindow = 8;
  const OrderedRunsEnd end = TypeParam::Run(TypeParam::kLongList, observer, options);
  run.listReturned = true;
  EXPECT_EQ(end, OrderedRunsEnd::Cancelled);
  EXPECT_EQ(observer.rows.size(), 3u);
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_LE(run.calls.load(), 3 + 8);  // the rows had, and at most a window ahead
  EXPECT_FALSE(run.calledAfterReturn.load());
}

// The window's use: a cancel button sets a flag on another thread while the
// list waits for a row that is slow to come.
TYPED_TEST(ListsOfRuns, ACancelFlagSetElsewhereEndsAListThatIsWaitingForARow) {
  using Row = typename TestFixture::Row;
  std::atomic<bool> cancel{false};
  class FlagObserver : public RowsObserver<Row> {
   public:
    explicit FlagObserver(std::atomic<bool>& flag) : flag_(flag) {}
    void OnRow(const Row&) override { ++rows; }
    bool StopRequested() override { return flag_.load(); }
    int rows = 0;

   private:
    std::atomic<bool>& flag_;
  } observer(cancel);
  std::atomic<bool> firstStarted{false};
  const OrderedRunsOptions options = OnTwoThreads([&](const OptimiserSettings& settings) {
    // The first row takes until the cancel comes.
    const bool first = IndexOfRun(settings) == 0;
    if (first) firstStarted = true;
    while (first && !cancel.load()) std::this_thread::yield();
    return NamedLandRun(settings);
  });
  std::thread button([&] {
    while (!firstStarted.load()) std::this_thread::yield();
    cancel = true;
  });
  const OrderedRunsEnd end = TypeParam::Run(TypeParam::kLongList, observer, options);
  button.join();
  EXPECT_EQ(end, OrderedRunsEnd::Cancelled);
  EXPECT_LE(observer.rows, 1);
}

TYPED_TEST(ListsOfRuns, AFailedRunStopsTheListAndReachesTheCaller) {
  constexpr std::int64_t kFailing = 50;
  RecordingObserver<typename TestFixture::Row> observer;
  CountingRun counting;
  const SingleRun counted = counting.Run();
  const OrderedRunsOptions options = OnTwoThreads([&](const OptimiserSettings& settings) {
    if (IndexOfRun(settings) == kFailing) throw std::logic_error("no grid at 10050 acres");
    return counted(settings);
  });
  try {
    TypeParam::Run(TypeParam::kLongList, observer, options);
    ADD_FAILURE() << "the failure did not reach the caller";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "no grid at 10050 acres");
  }
  counting.listReturned = true;
  // The rows before the failed one may have come; none after it.
  EXPECT_LE(static_cast<std::int64_t>(observer.rows.size()), kFailing);
  for (std::size_t i = 0; i < observer.rows.size(); ++i) {
    TypeParam::ExpectRowAt(observer.rows[i], static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(counting.underWay.load(), 0);
  EXPECT_FALSE(counting.calledAfterReturn.load());
}

TYPED_TEST(ListsOfRuns, AnObserverThatThrowsStopsTheListWithEveryWorkerJoined) {
  using Row = typename TestFixture::Row;
  class ThrowingObserver : public RowsObserver<Row> {
   public:
    void OnRow(const Row&) override { throw std::runtime_error("disk full"); }
  } observer;
  CountingRun run;
  EXPECT_THROW(TypeParam::Run(TypeParam::kLongList, observer, OnTwoThreads(run.Run())),
               std::runtime_error);
  run.listReturned = true;
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_FALSE(run.calledAfterReturn.load());
}

}  // namespace
}  // namespace quorvel
