/*
 * Checks how one building mix is turned into figures, from houses through population and
 * scientists to mages and power, against numbers written out beforehand. The tests start from the
 * same settings, Gin on 10,000 acres, and change a copy of their own where they need others. Some
 * evaluate a whole candidate; others call a single formula to pin a step the whole depends on,
 * such as where the count of scientists stops or how halves are rounded. The literal count and the
 * fast one must agree wherever both are tried.
 */
#include "optimiser/evaluation_model.h"

#include <gtest/gtest.h>

#include "candidate_fixtures.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/race_coefficients.h"
#include "optimiser/research_mode.h"
#include "optimiser/scientists_count.h"
#include "row_names.h"

namespace quorvel {
namespace {

using testing_fixtures::GinOnTenThousandAcres;

// The figures down to power are compared with the evaluation itself, while towers and labs are
// worked out afterwards from its mages and scientists. In both rows the mages are the population
// less the scientists: 65450 - 2181 = 63269.
struct WorkedEvaluation {
  const char* name;
  BuildingMix mix;
  std::int32_t houses, population, scientists, mages, power, towers, labs;
};

QUORVEL_PRINT_ROWS_BY_NAME(WorkedEvaluation)

class WorkedEvaluations : public testing::TestWithParam<WorkedEvaluation> {};

TEST_P(WorkedEvaluations, MatchTheWorkedFigures) {
  const WorkedEvaluation& w = GetParam();
  // One set of figures serves both methods, so the fast count has to land on the same scientist as
  // the literal one.
  for (ScientistsCountMethod method :
       {ScientistsCountMethod::Literal, ScientistsCountMethod::Fast}) {
    const Evaluation e = EvaluateCandidate(GinOnTenThousandAcres(), w.mix, method);
    EXPECT_EQ(e.Houses, w.houses);
    EXPECT_EQ(e.Population, w.population);
    EXPECT_EQ(e.ScientistsNeeded, w.scientists);
    EXPECT_EQ(e.Mages, w.mages);
    EXPECT_EQ(e.Power, w.power);
    EXPECT_EQ(TowersFormula(e.Mages), w.towers);
    EXPECT_EQ(LabsFormula(e.ScientistsNeeded), w.labs);
  }
}

// The second mix has 66 fewer houses and so 396 fewer people. It needs 185 fewer scientists, which
// leaves 211 fewer mages and a power lower by 208.
INSTANTIATE_TEST_SUITE_P(
    TenThousandAcresGin, WorkedEvaluations,
    testing::Values(
        WorkedEvaluation{"Best", {2500, 1574, 57}, 5075, 65450, 2181, 63269, 369175, 628, 17},
        WorkedEvaluation{
            "CoarseBest", {2500, 1600, 100}, 5009, 65054, 1996, 63058, 368967, 626, 15}),
    testing_support::NamedAfterRow());

TEST(EvaluationModel, ScientistsCountStopsAtTheFirstCountReachingTheDemand) {
  const CandidateSettings s = GinOnTenThousandAcres();
  EXPECT_EQ(s.ScienceDemand, 9375);
  // The mix of the row "Best" above, so the 2181 scientists there are explained here.
  const BuildingMix mix{2500, 1574, 57};
  const std::int32_t houses = HousesFormula(s.Acres, s.FixedBuildings, mix, 0, 0);
  const Extended uf = UniversityFactor(PopulationFormula(houses, s.Acres, 0, 0), 1574);
  // One scientist fewer gives 9371, short of 9375. The next gives exactly 9375, so reaching the
  // demand is enough and it need not be exceeded.
  EXPECT_EQ(ScienceOutputFormula(2180, 57, uf), 9371);
  EXPECT_EQ(ScienceOutputFormula(2181, 57, uf), 9375);
  const ScientistsCount count = LiteralScientistsCount({1000, 9375, 57, uf});
  EXPECT_EQ(count.ScientistsNeeded, 2181);
  EXPECT_EQ(count.ScientistCount, 2181);
  EXPECT_EQ(count.ScienceOutput, 9375);
}

TEST(EvaluationModel, StartValueIsNeverTestedItself) {
  // Even a demand of 0 is met by the start value plus one, never the start.
  const ScientistsCount count = LiteralScientistsCount({1000, 0, 57, Extended(2)});
  EXPECT_EQ(count.ScientistsNeeded, 1001);
  // The fast method must keep this rule as well, or the two would differ by one whenever the start
  // already meets the demand.
  EXPECT_EQ(FastScientistsCount({1000, 0, 57, Extended(2)}).ScientistsNeeded, 1001);
}

TEST(EvaluationModel, ResearchRaisesTheDemandAndTheStartingCount) {
  // On this land research adds 10,000 to the demand: 19375 - 9375.
  EXPECT_EQ(ResearchDemand(10000, Extended(1), true), 19375);
  EXPECT_EQ(ResearchDemand(10000, Extended(1), false), 9375);
  EXPECT_EQ(ScientistsStart(10000, true), 2500);  // the first count tried is 2,501
  EXPECT_EQ(ScientistsStart(10000, false), 1000);
}

TEST(EvaluationModel, OnlyTheExactTextOneMeansResearch) {
  EXPECT_TRUE(ProducesResearchPoints(ResearchModeFromCode("1")));
  // Blanks around the 1 are not trimmed, and an empty text means no research.
  for (const char* other : {"", "0", "-1", "1 ", " 1", "ano"}) {
    EXPECT_FALSE(ProducesResearchPoints(ResearchModeFromCode(other))) << '"' << other << '"';
  }
  EXPECT_EQ(ResearchModeFromCode("-1"), ResearchMode::HiddenAnswer);
  EXPECT_EQ(ResearchModeFromCode("0"), ResearchMode::NoPoints);
  // The trailing blank matters here too: "-1" has a mode of its own, "-1 " has not.
  EXPECT_EQ(ResearchModeFromCode("-1 "), ResearchMode::Other);
}

struct TowersCase {
  const char* name;
  std::int32_t mages, towers;
};

QUORVEL_PRINT_ROWS_BY_NAME(TowersCase)

class TowersFormulaCases : public testing::TestWithParam<TowersCase> {};

// The same counts are put through both formulas, since labs follow from scientists as towers do
// from mages.
TEST_P(TowersFormulaCases, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(TowersFormula(GetParam().mages), GetParam().towers);
  EXPECT_EQ(LabsFormula(GetParam().mages), GetParam().towers);
}

// The figures fit count / 100 - 5, rounded after the subtraction: 550 gives 0.5 and goes to 0,
// 1050 gives 5.5 and goes to 6, 1150 gives 6.5 and also goes to 6. A negative result is kept: 449
// gives -0.51 and so -1.
INSTANTIATE_TEST_SUITE_P(Edges, TowersFormulaCases,
                         testing::Values(TowersCase{"HalfGoesDownToZero", 550, 0},
                                         TowersCase{"HalfGoesUpToSix", 1050, 6},
                                         TowersCase{"HalfGoesDownToSix", 1150, 6},
                                         TowersCase{"BelowFourHundredFiftyIsNegative", 449, -1},
                                         TowersCase{"FiveHundredNeedNone", 500, 0}),
                         testing_support::NamedAfterRow());

TEST(EvaluationModel, TooLittleFreeLandGivesNegativeHousesAndTheirPopulation) {
  CandidateSettings s = GinOnTenThousandAcres();
  // 5000 + 4500 + 500 already take all 10,000 acres.
  const BuildingMix crowded{5000, 4500, 500};
  const Evaluation e = EvaluateCandidate(s, crowded, ScientistsCountMethod::Literal);
  EXPECT_LT(e.Houses, 0);
  // The negative houses go into the population as they are, with no limit at zero in between.
  EXPECT_EQ(e.Population, PopulationFormula(e.Houses, s.Acres, 0, 0));
}

TEST(EvaluationModel, NonMagePeopleChangeOnlyTheMages) {
  CandidateSettings s = GinOnTenThousandAcres();
  s.UseNonMagePeople = true;
  // The base has the switch on with 0 people, so the two evaluations differ in the number alone.
  s.NonMagePeople = 0;
  const BuildingMix mix{2500, 1574, 57};
  const Evaluation base = EvaluateCandidate(s, mix, ScientistsCountMethod::Fast);
  s.NonMagePeople = 1234;
  const Evaluation fewer = EvaluateCandidate(s, mix, ScientistsCountMethod::Fast);
  EXPECT_EQ(fewer.Mages, base.Mages - 1234);
  EXPECT_EQ(fewer.Houses, base.Houses);
  EXPECT_EQ(fewer.Population, base.Population);
  EXPECT_EQ(fewer.ScientistsNeeded, base.ScientistsNeeded);
}

TEST(EvaluationModel, UndefinedArithmeticIsAnErrorNotAValue) {
  CandidateSettings s = GinOnTenThousandAcres();
  s.UseNonMagePeople = true;
  // A mage count outside 32 bits must not wrap round to a plausible number.
  s.NonMagePeople = INT32_MIN;
  // Taking away INT32_MIN adds 2,147,483,648 to the 63,269 mages of this mix, which is past the
  // largest 32-bit value.
  EXPECT_THROW(EvaluateCandidate(s, {2500, 1574, 57}, ScientistsCountMethod::Fast),
               ArithmeticError);
  EXPECT_THROW(LeyLineFactor(-1250, 1), ArithmeticError);  // (-100 + 1) + 99 = 0
}

}  // namespace
}  // namespace quorvel
