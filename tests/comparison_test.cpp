// A comparison run on every core: each row exactly the single run of its
// variant's settings, in the variants' order, its change against the
// player's own run; rows without a mix kept, marked by having no change.
// The rows come on the calling thread; a cancel or a failed run ends the
// comparison with every worker joined. Built with ThreadSanitizer in CI.

#include "optimiser/comparison.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "optimiser/power_change.h"
#include "optimiser/run_optimiser.h"
#include "row_names.h"

namespace quorvel {
namespace {

// Spells one player's settings so that a case names only what differs from Gin on 10,000 acres
// with a full search. The two -1 defaults mean "not given", and Settings() turns each of them into
// a switch and a figure.
struct GubOf {
  std::int32_t acres = 10000;
  Race race = Race::Gin;
  Facilities facilities{};
  ResearchMode research = ResearchMode::NoPoints;
  std::int32_t presetHouses = -1;   // -1: the full search
  std::int32_t nonMagePeople = -1;  // -1: none

  // A negative figure turns its switch off and is stored as 0, so the -1 never reaches
  // GubSettings. Zero counts as given: presetHouses = 0 still asks for preset buildings. With 3000
  // the result is UsePresetBuildings true, 3000 houses and 500 economic buildings; with -1 it is
  // false, 0 and 0.
  GubSettings Settings() const {
    GubSettings gub;
    gub.Acres = acres;
    gub.Race = race;
    gub.Facilities = facilities;
    gub.ScienceMode = research;
    gub.UsePresetBuildings = presetHouses >= 0;
    gub.PresetHouses = std::max(presetHouses, 0);
    gub.PresetEconomicBuildings = presetHouses >= 0 ? 500 : 0;
    gub.UseNonMagePeople = nonMagePeople >= 0;
    gub.NonMagePeople = std::max(nonMagePeople, 0);
    return gub;
  }
};

// Facilities not named here keep their default values.
constexpr Facilities kWithoutCanalsAndNorak{.Canals = false, .Norak = false};

// ownFound tells whether the player's own run finds a mix. rowsWithoutMix counts the rows that
// find none, the player's own row included.
struct ComparedCase {
  const char* name;
  GubOf own;
  ComparisonKind kind;
  bool ownFound;
  std::size_t rowsWithoutMix;
};

QUORVEL_PRINT_ROWS_BY_NAME(ComparedCase)

class ComparisonRows : public testing::TestWithParam<ComparedCase> {};

// The expected figures come from separate calls of RunOptimiser, one for each variant and one for
// the player's own settings. No Run is set in the options, so the comparison does its real runs
// here.
TEST_P(ComparisonRows, AreTheSingleRunsOfTheVariantsWithTheirChangeAgainstTheOwn) {
  const GubSettings own = GetParam().own.Settings();
  const std::vector<GubSettings> variants = ComparisonVariants(own, GetParam().kind);
  ComparisonOptions options;
  options.Threads = 2;
  const std::vector<ComparisonRow> rows = CompareSettings(own, GetParam().kind, options);
  // Fatal, because the loop below indexes variants by the row's place.
  ASSERT_EQ(rows.size(), variants.size());
  const RunOutcome ownRun = RunOptimiser(ForRun(own));
  // Pins which branch the rows take below. If the own run stopped finding a mix, each row would
  // fall into the branch that expects no change, and the comparison of the powers would be skipped
  // unnoticed.
  ASSERT_EQ(ownRun.HasResult(), GetParam().ownFound);
  std::size_t withoutMix = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ComparisonRow& row = rows[i];
    const RunOutcome single = RunOptimiser(ForRun(variants[i]));
    EXPECT_EQ(row.Variant, i);
    EXPECT_EQ(row.IsOwn(), i == 0);
    EXPECT_EQ(row.Settings, variants[i]) << i;
    EXPECT_EQ(row.Outcome.Acres, single.Acres) << i;
    EXPECT_EQ(row.Outcome.Result, single.Result) << i;
    EXPECT_EQ(row.Outcome.Level, single.Level) << i;
    // The count of evaluations must agree too, so a row that reached the same mix by more or less
    // work than the single run fails.
    EXPECT_EQ(row.Outcome.EvaluationsDone, single.EvaluationsDone) << i;
    EXPECT_EQ(row.Found(), single.HasResult()) << i;
    if (!row.Found()) ++withoutMix;
    // A change needs a mix on both sides: the variant's for the new power and the player's for the
    // base.
    if (row.Found() && ownRun.HasResult()) {
      // Widened to 64 bits before subtracting, so the difference of two powers cannot overflow.
      const std::int64_t change = std::int64_t{single.Result.BestPower} - ownRun.Result.BestPower;
      EXPECT_EQ(row.PowerChange, change) << i;
      EXPECT_EQ(row.PercentTenths, PercentTenths(change, ownRun.Result.BestPower)) << i;
    } else {
      // No -100 % for a variant without a mix, no change against nothing.
      EXPECT_EQ(row.PowerChange, std::nullopt) << i;
      EXPECT_EQ(row.PercentTenths, std::nullopt) << i;
    }
  }
  // The loop accepts a row without a mix as long as its single run agrees; this count is what
  // notices when variants begin or cease to find one.
  EXPECT_EQ(withoutMix, GetParam().rowsWithoutMix);
  if (GetParam().ownFound) {
    // The own row measured against itself gives a change of 0, which is not the same as having no
    // change. Without a mix of its own it would be empty, hence the condition.
    EXPECT_EQ(rows[0].PowerChange, 0);
  }
}

// Each kind of comparison appears at least once. ManyNonMagePeopleAll has both sorts of row in one
// comparison: the own run finds a mix while six variants do not. In the last case the own run
// fails as well, so no row has a change.
INSTANTIATE_TEST_SUITE_P(
    Gubs, ComparisonRows,
    testing::Values(
        ComparedCase{"GinOnTheSmallestLandAll", {.acres = 10000}, ComparisonKind::All, true, 0},
        ComparedCase{"ObrAt14550Facilities",
                     {.acres = 14550, .race = Race::Obr},
                     ComparisonKind::Facilities,
                     true,
                     0},
        ComparedCase{"GinOnTheLargestLandWithoutCanalsAndNorakAll",
                     {.acres = 500000, .facilities = kWithoutCanalsAndNorak},
                     ComparisonKind::All,
                     true,
                     0},
        ComparedCase{"EflWithResearchAt14550Research",
                     {.acres = 14550, .race = Race::Efl, .research = ResearchMode::ProducePoints},
                     ComparisonKind::Research,
                     true,
                     0},
        ComparedCase{"BroucekWithPresetHousesRaces",
                     {.acres = 20000, .race = Race::Broucek, .presetHouses = 3000},
                     ComparisonKind::Races,
                     true,
                     0},
        // Some races and every facility lost find no mix for so many people.
        ComparedCase{"ManyNonMagePeopleAll",
                     {.acres = 10000, .nonMagePeople = 70000},
                     ComparisonKind::All,
                     true,
                     6},
        ComparedCase{"PresetHousesThatFillTheLandRaces",
                     {.acres = 10000, .presetHouses = 9000},
                     ComparisonKind::Races,
                     false,
                     9}),
    ::testing_support::NamedAfterRow());

// A run that names its variant by its power factor and takes longer the
// earlier its variant comes, so that later rows finish first.
struct SlowEarlyRun {
  // Raised on entering a run and lowered at its end. Workers write it while the test's thread
  // reads it, hence the atomics.
  std::atomic<int> underWay{0};
  // Set by a test once RunComparison has come back; a run that starts after that raises
  // calledAfterReturn.
  std::atomic<bool> returned{false};
  std::atomic<bool> calledAfterReturn{false};
  // Must be filled before the comparison starts, since the workers read it without a lock.
  std::vector<OptimiserSettings> order;  // the variants' settings, in order

  // The returned function keeps a pointer to this object, which must therefore outlive the
  // comparison. It finds the place of the settings in order and works from that. Of nine variants
  // the first sleeps 200 * 9 = 1800 microseconds and reports a power of 1000; the last sleeps 200
  // and reports 1008.
  SingleRun Run() {
    return [this](const OptimiserSettings& settings) {
      if (returned) calledAfterReturn = true;
      ++underWay;
      std::size_t place = 0;
      while (place < order.size() && !(order[place] == settings)) ++place;
      // Thrown when the comparison passes on settings that differ from those ForRun made of each
      // variant.
      if (place == order.size()) throw std::logic_error("a run of settings no variant has");
      std::this_thread::sleep_for(std::chrono::microseconds(200 * (order.size() - place)));
      RunOutcome outcome;
      outcome.Acres = settings.Acres;
      outcome.Result.BestPower = 1000 + static_cast<std::int32_t>(place);
      --underWay;
      return outcome;
    };
  }
};

// Its vectors have no lock, which is right only while the callbacks come on one thread. Both OnRow
// and OnProgress note their thread so that a test can check this.
class KeepingObserver : public ComparisonObserver {
 public:
  void OnRow(const ComparisonRow& row) override {
    threads.push_back(std::this_thread::get_id());
    rows.push_back(row);
  }
  void OnProgress(std::int64_t done, std::int64_t total) override {
    threads.push_back(std::this_thread::get_id());
    lastProgress = {done, total};
  }
  // With stopAfterRows at 0 it never asks to stop. Otherwise the request stands from that row on:
  // with 2 it is false after one row and true after the second.
  bool StopRequested() override { return stopAfterRows > 0 && rows.size() >= stopAfterRows; }

  std::vector<ComparisonRow> rows;
  std::vector<std::thread::id> threads;
  // Starts as a pair that no finished comparison reports, so a missing progress call shows.
  std::pair<std::int64_t, std::int64_t> lastProgress{-1, -1};
  std::size_t stopAfterRows = 0;
};

// Keeps the order, so the place SlowEarlyRun finds equals the variant's index.
std::vector<OptimiserSettings> RunsOf(const std::vector<GubSettings>& variants) {
  std::vector<OptimiserSettings> runs;
  runs.reserve(variants.size());
  for (const GubSettings& variant : variants) runs.push_back(ForRun(variant));
  return runs;
}

TEST(ComparisonRun, HandsItsRowsOverInTheVariantsOrderOnTheCallingThread) {
  const std::vector<GubSettings> variants =
      ComparisonVariants(GubOf{}.Settings(), ComparisonKind::All);
  SlowEarlyRun run;
  run.order = RunsOf(variants);
  ComparisonOptions options;
  // With several workers and the early runs slowest, later rows are ready first and have to be
  // held back until their turn.
  options.Threads = 4;
  options.Run = run.Run();
  KeepingObserver observer;
  ASSERT_EQ(RunComparison(variants, observer, options), ComparisonEnd::Finished);
  ASSERT_EQ(observer.rows.size(), variants.size());
  for (std::size_t i = 0; i < observer.rows.size(); ++i) {
    EXPECT_EQ(observer.rows[i].Variant, i);
    EXPECT_EQ(observer.rows[i].Outcome.Result.BestPower, 1000 + static_cast<std::int32_t>(i));
    // Row 0 has the power 1000 and is the base, so the change of row i is (1000 + i) - 1000 = i.
    EXPECT_EQ(observer.rows[i].PowerChange, static_cast<std::int64_t>(i));
  }
  const auto total = static_cast<std::int64_t>(variants.size());
  EXPECT_EQ(observer.lastProgress, std::make_pair(total, total));
  for (const std::thread::id id : observer.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(ComparisonRun, StopsWhenTheObserverAsksWithEveryWorkerJoined) {
  const std::vector<GubSettings> variants =
      ComparisonVariants(GubOf{}.Settings(), ComparisonKind::All);
  SlowEarlyRun run;
  run.order = RunsOf(variants);
  ComparisonOptions options;
  options.Threads = 2;
  options.Run = run.Run();
  KeepingObserver observer;
  observer.stopAfterRows = 2;
  EXPECT_EQ(RunComparison(variants, observer, options), ComparisonEnd::Cancelled);
  run.returned = true;
  // Exactly two: rows that were finished but not yet handed over must not follow the stop.
  EXPECT_EQ(observer.rows.size(), 2u);
  // A worker left behind in its sleep would still be counted here.
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_FALSE(run.calledAfterReturn.load());
}

TEST(ComparisonRun, AFailedVariantStopsTheComparisonAndReachesTheCaller) {
  const std::vector<GubSettings> variants =
      ComparisonVariants(GubOf{}.Settings(), ComparisonKind::Races);
  SlowEarlyRun run;
  run.order = RunsOf(variants);
  const SingleRun slow = run.Run();
  // The fourth variant, at index 3.
  const OptimiserSettings failing = ForRun(variants[3]);
  ComparisonOptions options;
  options.Threads = 2;
  options.Run = [&](const OptimiserSettings& settings) {
    // Thrown before slow is called, so the failed run is never counted in underWay.
    if (settings == failing) throw std::runtime_error("out of memory in the fourth variant");
    return slow(settings);
  };
  KeepingObserver observer;
  try {
    RunComparison(variants, observer, options);
    ADD_FAILURE() << "the failure did not reach the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "out of memory in the fourth variant");
  }
  run.returned = true;
  // Rows come in order, so only variants 0, 1 and 2 can precede the failure. There may be fewer,
  // as the failing run does not sleep and can end before the slower ones ahead of it.
  EXPECT_LE(observer.rows.size(), 3u);
  EXPECT_EQ(run.underWay.load(), 0);
  EXPECT_FALSE(run.calledAfterReturn.load());
}

// The first variant is the player's own and the base of the changes, so an empty list has nothing
// to measure against.
TEST(ComparisonRun, RefusesAListWithoutThePlayersOwnSettings) {
  KeepingObserver observer;
  EXPECT_THROW(RunComparison(std::vector<GubSettings>{}, observer), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
