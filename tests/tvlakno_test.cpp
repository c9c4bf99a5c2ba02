#include "optimiser/tvlakno.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/hand_off.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;
using testing_fixtures::PresetRun;

// Records every hand-off of a job run on the test's own thread.
struct RecordedRun {
  std::vector<std::pair<std::int32_t, std::int32_t>> progress;  // (percent, evaluations done)
  std::vector<RunOutcome> results;
};

RecordedRun RunRecording(const OptimiserInputs& inputs) {
  platform::DirectHandOff self;
  RecordedRun recorded;
  tVlakno* job = nullptr;
  tVlakno worker(inputs,
                 {[&](std::int32_t percent) {
                    recorded.progress.emplace_back(percent, job->EvaluationsDone);
                  },
                  [&](const RunOutcome& outcome) { recorded.results.push_back(outcome); }},
                 self);
  job = &worker;
  worker.Execute();
  return recorded;
}

TEST(tVlaknoProgress, HandsOffEachWholePercentOnce) {
  const RecordedRun run = RunRecording(FixedOptimiserInputs(FullRun(10000)));
  ASSERT_EQ(run.progress.size(), 100u);
  EXPECT_EQ(run.progress.front(), std::make_pair(1, 99));      // 0.503 % rounds to 1
  EXPECT_EQ(run.progress.back(), std::make_pair(100, 19579));  // 99.502 % rounds to 100
  for (std::size_t i = 0; i < run.progress.size(); ++i) {
    EXPECT_EQ(run.progress[i].first, static_cast<std::int32_t>(i) + 1);
  }
  ASSERT_EQ(run.results.size(), 1u);
  EXPECT_EQ(run.results[0].EvaluationsDone, 19677);
}

TEST(tVlaknoProgress, PresetRunHandsOffNoProgressAndOneResult) {
  const RecordedRun run = RunRecording(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1000)));
  EXPECT_TRUE(run.progress.empty());
  ASSERT_EQ(run.results.size(), 1u);
  EXPECT_EQ(run.results[0].Level, 0);
  EXPECT_EQ(run.results[0].Result.BestPower, 1665572);
}

TEST(tVlaknoProgress, ARunThatRecordsNothingHandsOverZeros) {
  OptimiserSettings s = FullRun(10000);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 1000000;
  const RecordedRun run = RunRecording(FixedOptimiserInputs(s));
  ASSERT_EQ(run.results.size(), 1u);
  EXPECT_EQ(run.results[0].Result, OptimiserResult{});
}

// Answers "0" for ScienceMode until it has been read a given number of times,
// then "1": the player answering the research dialog during a run.
class ResearchSwitchedOnDuringRun : public FixedOptimiserInputs {
 public:
  ResearchSwitchedOnDuringRun(OptimiserSettings s, int readsBeforeSwitch)
      : FixedOptimiserInputs(std::move(s)), readsLeft_(readsBeforeSwitch) {}
  std::string ScienceMode() const override { return readsLeft_-- > 0 ? "0" : "1"; }

 private:
  mutable int readsLeft_;
};

TEST(tVlaknoSettings, ResearchSwitchedOnMidRunKeepsTheDemandButRaisesTheStartCount) {
  platform::DirectHandOff self;
  // One read before the first candidate, then one per candidate: switch after 5,000.
  ResearchSwitchedOnDuringRun inputs(FullRun(10000), 1 + 5000);
  tVlakno job(inputs, {}, self);
  job.Execute();
  EXPECT_EQ(job.ScienceDemand, 9375);      // computed before the first candidate
  EXPECT_GT(job.ScientistsNeeded, 2500);   // counted from a quarter of the land
  EXPECT_EQ(job.EvaluationsDone, 19677);

  const RunOutcome plain = RunSynchronously(FixedOptimiserInputs(FullRun(10000)));
  const RunOutcome research = RunSynchronously(FixedOptimiserInputs(FullRun(10000, Race::Gin, "1")));
  EXPECT_NE(job.Result, plain.Result);
  EXPECT_NE(job.Result, research.Result);
  EXPECT_GT(job.Result.BestScientists, 2500);
}

TEST(tVlaknoSettings, TheLandReadAsAFewAcresEndsWithNoResultInsteadOfDividingByZero) {
  // A step of Round(40 * 0.01) = 0 would divide the coarse bounds by zero.
  const RecordedRun run = RunRecording(FixedOptimiserInputs(FullRun(40)));
  ASSERT_EQ(run.results.size(), 1u);
  EXPECT_EQ(run.results[0].Result, OptimiserResult{});
}

TEST(tVlaknoSettings, ANegativeLandEndsWithNoResultInsteadOfNegativeBuildings) {
  // With enough non-mage people taken away, the beetles' wide grid on a
  // negative land gave positive mages and power: a "mix" of negative ley
  // lines, universities and libraries.
  for (std::int32_t acres : {-12289, -10000, -500000}) {
    OptimiserSettings s = FullRun(acres, Race::Broucek);
    s.UseNonMagePeople = true;
    s.NonMagePeople = -33554688;
    const RecordedRun run = RunRecording(FixedOptimiserInputs(s));
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0].Result, OptimiserResult{}) << acres;
    EXPECT_EQ(run.results[0].Level, 0) << acres;
  }
}

OptimiserSettings WithLairs(OptimiserSettings s, std::int32_t lairs) {
  s.DragonLairs = lairs;
  return s;
}

struct NegativeLairsRun {
  const char* name;
  OptimiserSettings settings;
  friend void PrintTo(const NegativeLairsRun& run, std::ostream* out) { *out << run.name; }
};

class NegativeLairs : public testing::TestWithParam<NegativeLairsRun> {};

// The window reads typed lairs before its spin edit clamps them. Taken as
// extra land, negative lairs gave a full run millions of houses on a small
// gub, and a preset run minutes of searching for more ley lines than acres.
TEST_P(NegativeLairs, AreRefusedWithOneHandOverOfZeros) {
  const RecordedRun run = RunRecording(FixedOptimiserInputs(GetParam().settings));
  ASSERT_EQ(run.results.size(), 1u);
  EXPECT_EQ(run.results[0].Result, OptimiserResult{});
  EXPECT_EQ(run.results[0].Level, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothSearches, NegativeLairs,
    testing::Values(
        NegativeLairsRun{"FullRunOneBelowZero", WithLairs(FullRun(10000), -1)},
        NegativeLairsRun{"FullRunFarBelowZero", WithLairs(FullRun(1119999), -100698112)},
        NegativeLairsRun{"FullRunMostNegative", WithLairs(FullRun(10000), INT32_MIN)},
        // The economic buildings would make the fixed buildings positive again.
        NegativeLairsRun{"PresetRunOneBelowZero", PresetRun(50000, -1, 10000, 1000)},
        NegativeLairsRun{"PresetRunMoreThanTheLand", PresetRun(10000, -100000, 0, 0)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
