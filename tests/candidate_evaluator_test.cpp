// The search's evaluator against the model as written: every figure of
// every candidate the same, and "no figures" exactly where the model raises
// an error, also when the settings change from one candidate to the next.

#include "optimiser/candidate_evaluator.h"

#include <gtest/gtest.h>

#include "arithmetic/decimal_constants.h"
#include "candidate_fixtures.h"
#include "optimiser/race_coefficients.h"
#include "optimiser/research_mode.h"

namespace quorvel {
namespace {

using testing_fixtures::GinOnTenThousandAcres;
using testing_fixtures::RandomGubs;

// Turns the model's ArithmeticError into an empty optional, so that its outcome can be compared
// directly with what the evaluator returns; an exception of another type passes through and fails
// the test.
std::optional<Evaluation> AsWritten(const CandidateSettings& settings, const BuildingMix& mix,
                                    ScientistsCountMethod method) {
  try {
    return EvaluateCandidate(settings, mix, method);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

// A failed ASSERT here leaves only this helper, not the test that called it, which is why the
// callers' loops ask HasFailure() after each comparison.
void ExpectSameFigures(const std::optional<Evaluation>& evaluated,
                       const std::optional<Evaluation>& written, const BuildingMix& mix) {
  ASSERT_EQ(evaluated.has_value(), written.has_value())
      << "ley lines " << mix.LeyLines << ", universities " << mix.Universities << ", libraries "
      << mix.Libraries;
  // Both are empty at this point, which counts as agreement; reading the figures below would be
  // undefined.
  if (!written) return;
  EXPECT_EQ(evaluated->Houses, written->Houses);
  EXPECT_EQ(evaluated->Population, written->Population);
  EXPECT_EQ(evaluated->ScienceOutput, written->ScienceOutput);
  EXPECT_EQ(evaluated->ScientistCount, written->ScientistCount);
  EXPECT_EQ(evaluated->ScientistsNeeded, written->ScientistsNeeded);
  EXPECT_EQ(evaluated->Mages, written->Mages);
  EXPECT_EQ(evaluated->Power, written->Power);
}

TEST(CandidateEvaluator, GivesTheModelsFiguresOnRandomGubs) {
  RandomGubs gubs(20261216);
  // One evaluator serves every gub, so a term wrongly kept from the previous settings would show
  // up as a differing figure.
  CandidateEvaluator evaluator(ScientistsCountMethod::Fast);
  for (int gub = 0; gub < 3000; ++gub) {
    const CandidateSettings settings = gubs.NextGub(1000000);
    for (int candidate = 0; candidate < 4; ++candidate) {
      // The mix can overrun the land: on 1,000 acres the counts reach up to 800, 600 and 100,
      // together 1,500.
      const BuildingMix mix = gubs.NextMix(settings.Acres);
      ExpectSameFigures(evaluator.Evaluate(settings, mix),
                        AsWritten(settings, mix, ScientistsCountMethod::Fast), mix);
      if (HasFailure()) return;
    }
  }
}

TEST(CandidateEvaluator, GivesTheFiguresOfTheLiteralCountOnSmallGubs) {
  RandomGubs gubs(7);
  CandidateEvaluator evaluator(ScientistsCountMethod::Fast);
  for (int gub = 0; gub < 300; ++gub) {
    const CandidateSettings settings = gubs.NextGub(30000);
    const BuildingMix mix = gubs.NextMix(settings.Acres);
    // The evaluator counts with Fast while the model counts with Literal, so agreement here also
    // ties the two counting methods together.
    ExpectSameFigures(evaluator.Evaluate(settings, mix),
                      AsWritten(settings, mix, ScientistsCountMethod::Literal), mix);
    if (HasFailure()) return;
  }
}

TEST(CandidateEvaluator, GivesTheWorkedEvaluation) {
  // 10,000 acres of "Gin", 150 lairs, no research, 2,500 / 1,574 / 57.
  CandidateSettings s = GinOnTenThousandAcres();
  CandidateEvaluator evaluator(ScientistsCountMethod::Fast);
  const std::optional<Evaluation> e = evaluator.Evaluate(s, {2500, 1574, 57});
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Houses, 5075);
  EXPECT_EQ(e->Population, 65450);
  EXPECT_EQ(e->ScientistsNeeded, 2181);
  EXPECT_EQ(e->ScienceOutput, 9375);
  // The population less the scientists needed: 65,450 - 2,181 = 63,269.
  EXPECT_EQ(e->Mages, 63269);
  EXPECT_EQ(e->Power, 369175);
}

TEST(CandidateEvaluator, AnUndefinedCandidateGivesNoFigures) {
  CandidateSettings s = GinOnTenThousandAcres();
  s.UseNonMagePeople = true;
  s.NonMagePeople = INT32_MAX;  // the mages leave the 32-bit range
  // The evaluator has to report the failure as an empty result; an exception escaping from
  // Evaluate would fail the test too.
  EXPECT_FALSE(CandidateEvaluator(ScientistsCountMethod::Fast).Evaluate(s, {2500, 1574, 57}));
}

}  // namespace
}  // namespace quorvel
