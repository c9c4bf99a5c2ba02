// The double-precision filter against the exact evaluation: it may send any
// candidate on to the exact arithmetic, but it must never turn away one that
// the exact evaluation would record, and it must turn away nearly every
// candidate that falls short, also where the model rounds exact ties.

#include "optimiser/candidate_filter.h"

#include <gtest/gtest.h>

#include <optional>

#include "arithmetic/decimal_constants.h"
#include "candidate_fixtures.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/race_coefficients.h"

namespace quorvel {
namespace {

using testing_fixtures::GinOnTenThousandAcres;
using testing_fixtures::RandomGubs;

bool ExactlyRecorded(const std::optional<Evaluation>& e, std::int32_t best) {
  return e && e->Power > best && e->Houses >= 0 && e->Mages >= 0;
}

// Judges the candidate against bests around its exact power and far from
// it; returns how many of the verdicts turned it away.
int JudgeAroundItsPower(CandidateFilter& filter, const CandidateSettings& settings,
                        const BuildingMix& mix, const std::optional<Evaluation>& exact) {
  const std::int32_t power = exact ? exact->Power : 0;
  int turnedAway = 0;
  for (const std::int64_t best :
       {std::int64_t{0}, std::int64_t{power} - 2, std::int64_t{power} - 1, std::int64_t{power},
        std::int64_t{power} + 1, std::int64_t{power} * 2 + 1000}) {
    if (best < 0 || best > INT32_MAX) continue;
    const auto b = static_cast<std::int32_t>(best);
    EvaluationCounts counts;
    const FilterVerdict verdict = filter.Judge(mix, b, counts);
    if (verdict != FilterVerdict::NeverRecorded) continue;
    ++turnedAway;
    EXPECT_FALSE(ExactlyRecorded(exact, b))
        << "turned away a candidate the exact evaluation records over a best of " << b << ": acres "
        << settings.Acres << ", ley lines " << mix.LeyLines << ", universities " << mix.Universities
        << ", libraries " << mix.Libraries << ", power " << power;
  }
  return turnedAway;
}

TEST(CandidateFilter, NeverTurnsAwayACandidateTheExactEvaluationRecords) {
  RandomGubs gubs(20270102);
  CandidateFilter filter;
  CandidateEvaluator exact(ScientistsCountMethod::Fast);
  for (int gub = 0; gub < 3000; ++gub) {
    const CandidateSettings settings = gubs.NextGub(1000000);
    filter.Use(settings);
    for (int candidate = 0; candidate < 4; ++candidate) {
      const BuildingMix mix = gubs.NextMix(settings.Acres);
      JudgeAroundItsPower(filter, settings, mix, exact.Evaluate(settings, mix));
      if (HasFailure()) return;
    }
  }
}

// Candidates as a search makes them: near the best mix of each race, where
// the powers of neighbours differ by a few units and the houses of the
// beetles lie within a few extended units of a half for whole families of
// candidates.
TEST(CandidateFilter, DecidesNearlyEveryCandidateNearTheBestMix) {
  RandomGubs gubs(14550);
  CandidateFilter filter;
  CandidateEvaluator exact(ScientistsCountMethod::Fast);
  int judged = 0;
  int turnedAwayBelowTheirPower = 0;
  for (int race = 0; race < kRaceCount; ++race) {
    const RaceCoefficients c = AdjustedRaceCoefficients(static_cast<Race>(race), Facilities{});
    CandidateSettings s;
    s.Acres = 10000 + gubs.Uniform(0, 490000);
    s.FixedBuildings = 150;
    s.ScienceDemand = ResearchDemand(s.Acres, c.ScienceFactor.Widen(), false);
    s.MagePowerFactor = c.MagePowerFactor.Widen();
    s.PeoplePerAcreBonus = c.PeoplePerAcreBonus.Widen();
    s.PeoplePerHouseBonus = c.PeoplePerHouseBonus.Widen();
    filter.Use(s);
    for (int candidate = 0; candidate < 500; ++candidate) {
      // Around a quarter of the land in ley lines, a sixth in universities,
      // half a percent in libraries: where every race's best mix lies.
      const BuildingMix mix{s.Acres / 4 + gubs.Uniform(-50, 50),
                            s.Acres / 6 + gubs.Uniform(-50, 50),
                            s.Acres / 200 + gubs.Uniform(0, 20)};
      const std::optional<Evaluation> e = exact.Evaluate(s, mix);
      ASSERT_TRUE(e.has_value());
      EvaluationCounts counts;
      // Every candidate falls short of a best one above its power.
      if (filter.Judge(mix, e->Power, counts) == FilterVerdict::NeverRecorded) {
        ++turnedAwayBelowTheirPower;
      }
      ++judged;
      JudgeAroundItsPower(filter, s, mix, e);
      if (HasFailure()) return;
    }
  }
  // A candidate whose power lies within the bound of its half is rare: a few
  // in a hundred million. None of these may be left undecided.
  EXPECT_EQ(turnedAwayBelowTheirPower, judged);
}

TEST(CandidateFilter, SendsTheWorkedEvaluationOnOnlyOverALowerBest) {
  // 10,000 acres of "Gin", 150 lairs, no research, 2,500 / 1,574 / 57: power
  // 369,175.
  CandidateSettings s = GinOnTenThousandAcres();
  CandidateFilter filter;
  filter.Use(s);
  EvaluationCounts counts;
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 369174, counts), FilterVerdict::MayBeRecorded);
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 369175, counts), FilterVerdict::NeverRecorded);
}

TEST(CandidateFilter, TurnsAwayCandidatesWithNegativeHousesOrMages) {
  CandidateSettings s = GinOnTenThousandAcres();
  CandidateFilter filter;
  filter.Use(s);
  EvaluationCounts counts;
  // Ley lines and universities beyond the land: negative houses.
  EXPECT_EQ(filter.Judge({7000, 4000, 57}, 0, counts), FilterVerdict::NeverRecorded);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 1000000;  // more than the gub's people
  filter.Use(s);
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 0, counts), FilterVerdict::NeverRecorded);
}

TEST(CandidateFilter, LeavesSettingsOutsideItsBoundsToTheExactEvaluation) {
  CandidateSettings s = GinOnTenThousandAcres();
  // A house bonus no race or facility gives: not a multiple of one half.
  s.PeoplePerHouseBonus = Real48::FromExtended(nearest::k0_3).Widen();
  CandidateFilter filter;
  filter.Use(s);
  EvaluationCounts counts;
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 0, counts), FilterVerdict::Undecided);
  EXPECT_EQ(counts.UndecidedSettings, 1);
}

}  // namespace
}  // namespace quorvel
