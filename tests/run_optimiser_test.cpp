// A run as a plain function: its progress hand-offs, its reads of the
// settings, the observer's stop, and the settings it refuses.

#include "optimiser/run_optimiser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "row_names.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using testing_fixtures::FullRun;
using testing_fixtures::PresetRun;

// Fixed settings that count the candidates as the run reads them: a full
// search reads the mage power factor once for every candidate it evaluates.
class CountingInputs : public OptimiserInputs {
 public:
  explicit CountingInputs(const OptimiserSettings& s) : fixed_(s) {}

  std::int32_t CandidatesRead() const { return mageFactorReads_; }
  OptimiserSettings& Settings() { return fixed_.Settings(); }

  OptimiserSettings Current(SettingRead read) const override {
    if (read == SettingRead::MagePowerFactor) ++mageFactorReads_;
    return fixed_.Current(read);
  }

 private:
  FixedOptimiserInputs fixed_;
  mutable std::int32_t mageFactorReads_ = 0;
};

// Every percent handed over, with the candidate it came after.
class RecordingObserver : public RunObserver {
 public:
  explicit RecordingObserver(const CountingInputs& inputs) : inputs_(inputs) {}
  void OnProgress(std::int32_t percent) override {
    progress.emplace_back(percent, inputs_.CandidatesRead());
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> progress;  // (percent, candidates)

 private:
  const CountingInputs& inputs_;
};

TEST(RunProgress, HandsOffEachWholePercentOnce) {
  CountingInputs inputs(FullRun(10000));
  RecordingObserver observer(inputs);
  const std::optional<RunOutcome> outcome = Optimise(inputs, observer);
  ASSERT_EQ(observer.progress.size(), 100u);
  EXPECT_EQ(observer.progress.front(), std::make_pair(1, 99));      // 0.503 % rounds to 1
  EXPECT_EQ(observer.progress.back(), std::make_pair(100, 19579));  // 99.502 % rounds to 100
  for (std::size_t i = 0; i < observer.progress.size(); ++i) {
    EXPECT_EQ(observer.progress[i].first, static_cast<std::int32_t>(i) + 1);
  }
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->EvaluationsDone, 19677);
  EXPECT_EQ(inputs.CandidatesRead(), 19677);
}

TEST(RunProgress, APresetRunHandsOffNoProgress) {
  CountingInputs inputs(PresetRun(50000, 150, 10000, 1000));
  RecordingObserver observer(inputs);
  const std::optional<RunOutcome> outcome = Optimise(inputs, observer);
  EXPECT_TRUE(observer.progress.empty());
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->Level, 0);
  EXPECT_EQ(outcome->Result.BestPower, 1665572);
}

TEST(RunProgress, ARunThatRecordsNothingHandsOverZeros) {
  OptimiserSettings s = FullRun(10000);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 1000000;
  EXPECT_EQ(RunOptimiser(s).Result, OptimiserResult{});
}

// Stops the run once it has handed over a given percent.
class StopAtPercent : public RunObserver {
 public:
  explicit StopAtPercent(std::int32_t percent) : stopAt_(percent) {}
  void OnProgress(std::int32_t percent) override { last = percent; }
  bool StopRequested() const override { return last >= stopAt_; }
  std::int32_t last = 0;

 private:
  std::int32_t stopAt_;
};

TEST(RunStop, AStoppedRunEndsAtTheNextCandidateWithoutAResult) {
  CountingInputs inputs(FullRun(10000));
  StopAtPercent observer(1);
  EXPECT_FALSE(Optimise(inputs, observer).has_value());
  EXPECT_EQ(observer.last, 1);
  EXPECT_EQ(inputs.CandidatesRead(), 99);  // the candidate that reached 1 % was the last
}

TEST(RunStop, AStoppedPresetRunEndsWithoutAResult) {
  StopAtPercent observer(0);  // asks to stop before the first split
  EXPECT_FALSE(
      Optimise(FixedOptimiserInputs(PresetRun(50000, 150, 10000, 1000)), observer).has_value());
}

// Answers "0" for ScienceMode until it has been read a given number of times,
// then "1": the player answering the research dialog during a run.
class ResearchSwitchedOnDuringRun : public CountingInputs {
 public:
  ResearchSwitchedOnDuringRun(const OptimiserSettings& s, int readsBeforeSwitch)
      : CountingInputs(s), readsLeft_(readsBeforeSwitch) {}
  OptimiserSettings Current(SettingRead read) const override {
    OptimiserSettings settings = CountingInputs::Current(read);
    if (read == SettingRead::ScienceMode) {
      settings.ScienceMode =
          readsLeft_-- > 0 ? ResearchMode::NoPoints : ResearchMode::ProducePoints;
    }
    return settings;
  }

 private:
  mutable int readsLeft_;
};

TEST(RunSettings, ResearchSwitchedOnMidRunKeepsTheDemandButRaisesTheStartCount) {
  // One read before the first candidate, then one per candidate: switch after 5,000.
  ResearchSwitchedOnDuringRun inputs(FullRun(10000), 1 + 5000);
  const RunOutcome switched = RunSynchronously(inputs);
  EXPECT_EQ(switched.EvaluationsDone, 19677);

  const RunOutcome plain = RunOptimiser(FullRun(10000));
  const RunOutcome research = RunOptimiser(FullRun(10000, Race::Gin, "1"));
  EXPECT_NE(switched.Result, plain.Result);
  // Counted from a quarter of the land, against the demand of no research.
  EXPECT_GT(switched.Result.BestScientists, 2500);
  EXPECT_LT(switched.Result.BestScientists, research.Result.BestScientists);
}

TEST(RunSettings, TheLandReadAsAFewAcresEndsWithNoResultInsteadOfDividingByZero) {
  // A step of Round(40 * 0.01) = 0 would divide the coarse bounds by zero.
  EXPECT_EQ(RunOptimiser(FullRun(40)).Result, OptimiserResult{});
}

TEST(RunSettings, ANegativeLandEndsWithNoResultInsteadOfNegativeBuildings) {
  // The beetles' wide grid on a negative land once gave a "mix" of negative
  // ley lines, universities and libraries.
  for (std::int32_t acres : {-12289, -10000, -500000}) {
    const RunOutcome outcome = RunOptimiser(FullRun(acres, Race::Broucek));
    EXPECT_EQ(outcome.Result, OptimiserResult{}) << acres;
    EXPECT_EQ(outcome.Level, 0) << acres;
  }
}

OptimiserSettings WithLairs(OptimiserSettings s, std::int32_t lairs) {
  s.DragonLairs = lairs;
  return s;
}

OptimiserSettings WithNonMagePeople(OptimiserSettings s, std::int32_t people) {
  s.UseNonMagePeople = true;
  s.NonMagePeople = people;
  return s;
}

struct RefusedRun {
  const char* name;
  OptimiserSettings settings;
};

QUORVEL_PRINT_ROWS_BY_NAME(RefusedRun)

class RefusedSettings : public testing::TestWithParam<RefusedRun> {};

// Negative lairs or non-mage people describe no gub. Taken as extra land or
// extra people, negative lairs gave a full run millions of houses on a small
// gub, a preset run minutes of searching for more ley lines than acres, and
// strongly negative non-mage people a "best" mix that was whichever power
// landed just under the largest count.
TEST_P(RefusedSettings, EndWithNoResultBeforeTheFirstCandidate) {
  CountingInputs inputs(GetParam().settings);
  const RunOutcome outcome = RunSynchronously(inputs);
  EXPECT_EQ(outcome.Result, OptimiserResult{});
  EXPECT_EQ(outcome.Level, 0);
  EXPECT_EQ(outcome.EvaluationsDone, 0);
  EXPECT_EQ(inputs.CandidatesRead(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothSearches, RefusedSettings,
    testing::Values(RefusedRun{"FullRunLairsOneBelowZero", WithLairs(FullRun(10000), -1)},
                    RefusedRun{"FullRunLairsFarBelowZero", WithLairs(FullRun(1119999), -100698112)},
                    RefusedRun{"FullRunLairsMostNegative", WithLairs(FullRun(10000), INT32_MIN)},
                    // The economic buildings would make the fixed buildings positive again.
                    RefusedRun{"PresetRunLairsOneBelowZero", PresetRun(50000, -1, 10000, 1000)},
                    RefusedRun{"PresetRunLairsMoreThanTheLand", PresetRun(10000, -100000, 0, 0)},
                    RefusedRun{"FullRunNonMagePeopleOneBelowZero",
                               WithNonMagePeople(FullRun(10000), -1)},
                    RefusedRun{"FullRunNonMagePeopleFarBelowZero",
                               WithNonMagePeople(FullRun(10000), -500000000)},
                    RefusedRun{"PresetRunNonMagePeopleBelowZero",
                               WithNonMagePeople(PresetRun(50000, 150, 10000, 1000), -1000)},
                    RefusedRun{"PresetRunNonMagePeopleMostNegative",
                               WithNonMagePeople(PresetRun(550000, 0, 0, 0), -1107886080)}),
    testing_support::NamedAfterRow());

TEST(RunSettings, NegativeNonMagePeopleTypedDuringARunEndItWithNoResult) {
  // The switch is read with every candidate: a negative count typed in the
  // middle of a run refuses the run from there on.
  class TurnedNegative : public CountingInputs {
   public:
    using CountingInputs::CountingInputs;
    OptimiserSettings Current(SettingRead read) const override {
      OptimiserSettings settings = CountingInputs::Current(read);
      if (read == SettingRead::NonMagePeople)
        settings.NonMagePeople = CandidatesRead() < 5000 ? 0 : -1;
      return settings;
    }
  };
  TurnedNegative inputs(WithNonMagePeople(FullRun(10000), 0));
  const RunOutcome outcome = RunSynchronously(inputs);
  EXPECT_EQ(outcome.Result, OptimiserResult{});
  EXPECT_EQ(inputs.CandidatesRead(), 5000);
}

TEST(RunSettings, NonMagePeopleSwitchedOffAreNotReadAtAll) {
  OptimiserSettings s = FullRun(10000);
  s.NonMagePeople = -500000000;  // typed, but the switch is off
  EXPECT_EQ(RunOptimiser(s).Result.BestPower, 369175);
}

}  // namespace
}  // namespace quorvel
