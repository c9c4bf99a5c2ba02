// The double-precision filter against the exact evaluation: it may send any
// candidate on to the exact arithmetic, but it must never turn away one that
// the exact evaluation would record, and it must turn away nearly every
// candidate that falls short, also where the model rounds exact ties. Both
// of its ways of judging are held to it: one candidate at a time, and two
// side by side, as the search judges a candidate with the next one in its
// row.

#include "optimiser/candidate_filter.h"

#include <gtest/gtest.h>

#include <optional>

#include "arithmetic/decimal_constants.h"
#include "candidate_fixtures.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/race_coefficients.h"
#include "row_names.h"

namespace quorvel {
namespace {

using testing_fixtures::GinOnTenThousandAcres;
using testing_fixtures::RandomGubs;

bool ExactlyRecorded(const std::optional<Evaluation>& e, std::int32_t best) {
  return e && e->Power > best && e->Houses >= 0 && e->Mages >= 0;
}

// A way of judging: the candidate's verdict, judged alone or beside a
// partner (whose verdict comes back too).
struct JudgingPath {
  const char* name;
  bool sideBySide;
};

QUORVEL_PRINT_ROWS_BY_NAME(JudgingPath)

struct Verdicts {
  FilterVerdict Candidate;
  std::optional<FilterVerdict> Partner;
};

Verdicts JudgeOn(const JudgingPath& path, CandidateFilter& filter, const BuildingMix& mix,
                 const BuildingMix& partner, std::int32_t best) {
  EvaluationCounts counts;
  if (!path.sideBySide) return {filter.Judge(mix, best, counts), std::nullopt};
  const std::array<FilterVerdict, 2> two = filter.JudgeTwo(mix, partner, best, counts);
  return {two[0], two[1]};
}

class FilterPaths : public testing::TestWithParam<JudgingPath> {
 protected:
  // Judges the candidate (and its partner) against bests around the
  // candidate's exact power and far from it; every verdict that turns one
  // away must be one the exact evaluation agrees with. Returns how many of
  // the candidate's verdicts turned it away.
  int JudgeAroundItsPower(CandidateFilter& filter, CandidateEvaluator& exact,
                          const CandidateSettings& settings, const BuildingMix& mix,
                          const BuildingMix& partner) {
    const std::optional<Evaluation> e = exact.Evaluate(settings, mix);
    const std::optional<Evaluation> p = exact.Evaluate(settings, partner);
    const std::int32_t power = e ? e->Power : 0;
    int turnedAway = 0;
    for (const std::int64_t best :
         {std::int64_t{0}, std::int64_t{power} - 2, std::int64_t{power} - 1, std::int64_t{power},
          std::int64_t{power} + 1, std::int64_t{power} * 2 + 1000}) {
      if (best < 0 || best > INT32_MAX) continue;
      const auto b = static_cast<std::int32_t>(best);
      const Verdicts v = JudgeOn(GetParam(), filter, mix, partner, b);
      if (v.Candidate == FilterVerdict::NeverRecorded) {
        ++turnedAway;
        ExpectNotRecorded(e, b, settings, mix);
      }
      if (v.Partner == FilterVerdict::NeverRecorded) ExpectNotRecorded(p, b, settings, partner);
    }
    return turnedAway;
  }

  void ExpectNotRecorded(const std::optional<Evaluation>& e, std::int32_t best,
                         const CandidateSettings& settings, const BuildingMix& mix) {
    EXPECT_FALSE(ExactlyRecorded(e, best))
        << "turned away a candidate the exact evaluation records over a best of " << best
        << ": acres " << settings.Acres << ", ley lines " << mix.LeyLines << ", universities "
        << mix.Universities << ", libraries " << mix.Libraries << ", power " << (e ? e->Power : 0);
  }
};

TEST_P(FilterPaths, NeverTurnAwayACandidateTheExactEvaluationRecords) {
  RandomGubs gubs(20270102);
  CandidateFilter filter;
  CandidateEvaluator exact(ScientistsCountMethod::Fast);
  for (int gub = 0; gub < 3000; ++gub) {
    const CandidateSettings settings = gubs.NextGub(1000000);
    filter.Use(settings);
    for (int candidate = 0; candidate < 4; ++candidate) {
      const BuildingMix mix = gubs.NextMix(settings.Acres);
      // A partner from anywhere, or the next candidate of a search's row.
      const BuildingMix partner =
          candidate % 2 == 0 ? gubs.NextMix(settings.Acres)
                             : BuildingMix{mix.LeyLines, mix.Universities, mix.Libraries + 1};
      JudgeAroundItsPower(filter, exact, settings, mix, partner);
      if (HasFailure()) return;
    }
  }
}

// Candidates as a search makes them: near the best mix of each race, where
// the powers of neighbours differ by a few units and the houses of the
// beetles lie within a few extended units of a half for whole families of
// candidates.
TEST_P(FilterPaths, DecideNearlyEveryCandidateNearTheBestMix) {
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
      const BuildingMix next{mix.LeyLines, mix.Universities, mix.Libraries + 1};
      const std::optional<Evaluation> e = exact.Evaluate(s, mix);
      ASSERT_TRUE(e.has_value());
      // Every candidate falls short of a best one above its power.
      if (JudgeOn(GetParam(), filter, mix, next, e->Power).Candidate ==
          FilterVerdict::NeverRecorded) {
        ++turnedAwayBelowTheirPower;
      }
      ++judged;
      JudgeAroundItsPower(filter, exact, s, mix, next);
      if (HasFailure()) return;
    }
  }
  // A candidate whose power lies within the bound of its half is rare: a few
  // in a hundred million. None of these may be left undecided.
  EXPECT_EQ(turnedAwayBelowTheirPower, judged);
}

TEST_P(FilterPaths, SendTheWorkedEvaluationOnOnlyOverALowerBest) {
  // 10,000 acres of "Gin", 150 lairs, no research, 2,500 / 1,574 / 57: power
  // 369,175.
  CandidateFilter filter;
  filter.Use(GinOnTenThousandAcres());
  const BuildingMix best{2500, 1574, 57};
  const BuildingMix next{2500, 1574, 58};
  EXPECT_EQ(JudgeOn(GetParam(), filter, best, next, 369174).Candidate,
            FilterVerdict::MayBeRecorded);
  EXPECT_EQ(JudgeOn(GetParam(), filter, best, next, 369175).Candidate,
            FilterVerdict::NeverRecorded);
}

TEST_P(FilterPaths, TurnAwayCandidatesWithNegativeHousesOrMages) {
  CandidateSettings s = GinOnTenThousandAcres();
  CandidateFilter filter;
  filter.Use(s);
  // Ley lines and universities beyond the land: negative houses.
  const BuildingMix crowded{7000, 4000, 57};
  EXPECT_EQ(JudgeOn(GetParam(), filter, crowded, {7000, 4000, 58}, 0).Candidate,
            FilterVerdict::NeverRecorded);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 1000000;  // more than the gub's people
  filter.Use(s);
  EXPECT_EQ(JudgeOn(GetParam(), filter, {2500, 1574, 57}, {2500, 1574, 58}, 0).Candidate,
            FilterVerdict::NeverRecorded);
}

INSTANTIATE_TEST_SUITE_P(Both, FilterPaths,
                         testing::Values(JudgingPath{"OneAtATime", false},
                                         JudgingPath{"SideBySide", true}),
                         testing_support::NamedAfterRow());

TEST(CandidateFilter, LeavesSettingsOutsideItsBoundsToTheExactEvaluation) {
  CandidateSettings s = GinOnTenThousandAcres();
  // A house bonus no race or facility gives: not a multiple of one half.
  s.PeoplePerHouseBonus = Real48::FromExtended(nearest::k0_3).Widen();
  CandidateFilter filter;
  filter.Use(s);
  EXPECT_FALSE(filter.InDomain());
  EvaluationCounts counts;
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 0, counts), FilterVerdict::Undecided);
  EXPECT_EQ(counts.UndecidedSettings, 1);
}

// The search asks about a candidate judged ahead beside the one before it:
// the verdict kept must be the one it would get now, and it must not
// outlive a change of the settings or a fall of the best.
TEST(CandidateFilter, KeepsTheNextVerdictOnlyWhileItHolds) {
  CandidateSettings s = GinOnTenThousandAcres();
  CandidateFilter filter;
  filter.Use(s);
  EvaluationCounts counts;
  // 2,500 / 1,574 / 56 judged beside the best mix over the best mix's own
  // power: the best mix cannot beat it.
  filter.Judge({2500, 1574, 56}, {2500, 1574, 57}, 369175, counts);
  // Over a best that fell to 0 since, that verdict does not hold.
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 0, counts), FilterVerdict::MayBeRecorded);

  // Over a best just below its power the best mix may be recorded ...
  filter.Judge({2500, 1574, 56}, {2500, 1574, 57}, 369174, counts);
  s.UseNonMagePeople = true;
  s.NonMagePeople = 1000000;
  filter.Use(s);
  // ... until the settings leave it no mage.
  EXPECT_EQ(filter.Judge({2500, 1574, 57}, 369174, counts), FilterVerdict::NeverRecorded);
}

}  // namespace
}  // namespace quorvel
