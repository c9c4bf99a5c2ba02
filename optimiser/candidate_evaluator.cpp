#include "candidate_evaluator.h"

#include "arithmetic/checked_arithmetic.h"
#include "arithmetic/double_arithmetic.h"
#include "scientists_count.h"

namespace quorvel {
namespace {

// The scientists count's first guess, worked out in double precision from
// the candidate's whole numbers alone: on the processor's other
// floating-point unit, beside the exact extended-precision houses,
// population and university factor instead of after them. It only decides
// where the exact count looks first, never what it finds.
double GuessScientists(double towerLabAcres, double houseShare, double peoplePerHouse,
                       double acrePeople, std::int32_t free, std::int32_t universities,
                       std::int32_t libraries, std::int32_t demand) {
  const double houses = NearestWhole(((free - towerLabAcres) + 10.0) * houseShare);
  const double people = NearestWhole(peoplePerHouse * houses + acrePeople);
  return ScientistsGuess(people, universities, libraries, demand);
}

// The count at the guess when the guess is the answer: its output reaches
// the demand and the output one below it does not. Computed side by side,
// the two outputs cost little more than one. Nothing otherwise, and outside
// the domain where the fast count is exact.
std::optional<ScientistsCount> SettleAtGuess(const ScientistsCountQuery& query, double guess) {
  if (!FastCountIsExact(query)) return std::nullopt;
  const Extended s = Extended(guess);
  if (!(s - Extended(1) > Extended(query.Start)) || s > Extended(ScientistsCountLimit(query))) {
    return std::nullopt;
  }
  const Extended atGuess = UnroundedOutput(query.Libraries, query.UniversityFactor, s);
  const Extended belowGuess =
      UnroundedOutput(query.Libraries, query.UniversityFactor, s - Extended(1));
  const ReachesDemand reaches(query.ScienceDemand);
  if (!reaches(atGuess) || reaches(belowGuess)) return std::nullopt;
  CheckedArithmetic checked;
  ScientistsCount count;
  count.ScientistCount = checked.Int32(static_cast<std::int64_t>(guess));
  count.ScienceOutput = checked.Round(atGuess);
  count.ScientistsNeeded = count.ScientistCount;
  if (!checked.Defined()) return std::nullopt;
  return count;
}

bool SameSettings(const CandidateSettings& settings, std::int32_t acres, Extended acreBonus,
                  Extended houseBonus, bool research) {
  return settings.Acres == acres && settings.PeoplePerAcreBonus == acreBonus &&
         settings.PeoplePerHouseBonus == houseBonus && settings.Research == research;
}

}  // namespace

Evaluation EvaluateCandidate(const CandidateSettings& settings, const BuildingMix& mix,
                             ScientistsCountMethod method) {
  Evaluation e;
  e.Houses = HousesFormula(settings.Acres, settings.FixedBuildings, mix,
                           settings.PeoplePerAcreBonus, settings.PeoplePerHouseBonus);
  e.Population = PopulationFormula(e.Houses, settings.Acres, settings.PeoplePerAcreBonus,
                                   settings.PeoplePerHouseBonus);
  const Extended universityFactor = UniversityFactor(e.Population, mix.Universities);

  const ScientistsCountQuery query{ScientistsStart(settings.Acres, settings.Research),
                                   settings.ScienceDemand, mix.Libraries, universityFactor};
  const ScientistsCount count = method == ScientistsCountMethod::Fast
                                    ? FastScientistsCount(query)
                                    : LiteralScientistsCount(query);
  e.ScientistCount = count.ScientistCount;
  e.ScienceOutput = count.ScienceOutput;
  e.ScientistsNeeded = count.ScientistsNeeded;

  e.Mages = MagesFormula(e.Population, e.ScientistsNeeded, settings.UseNonMagePeople,
                         settings.NonMagePeople);
  e.Power = PowerFormula(settings.MagePowerFactor, e.Mages, LeyLineFactor(e.Mages, mix.LeyLines),
                         UniversityFactor(e.Population, mix.Universities));
  return e;
}

std::optional<Evaluation> CandidateEvaluator::Evaluate(const CandidateSettings& settings,
                                                       const BuildingMix& mix) {
  if (method_ == ScientistsCountMethod::Fast) return EvaluateFast(settings, mix);
  // The literal count is the reference, not a hot loop: the model as written.
  try {
    return EvaluateCandidate(settings, mix, method_);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

LandTerms LandTermsFor(const CandidateSettings& settings) {
  CheckedArithmetic checked;
  LandTerms t;
  t.PeoplePerAcre = settings.PeoplePerAcreBonus + kPeoplePerAcreBase;
  t.PeoplePerHouse = settings.PeoplePerHouseBonus + kPeoplePerHouseBase;
  t.AcrePeople = t.PeoplePerAcre * Widen(settings.Acres);
  t.TowerLabAcres = t.AcrePeople * kOneHundredth;
  const Extended q = checked.Divide(kHundred, t.PeoplePerHouse);
  t.HouseShare = checked.Divide(q, q + Extended(1));
  t.ScientistsStart =
      checked.Round(Widen(settings.Acres) * (settings.Research ? kResearchStartShare : kOneTenth));
  t.Defined = checked.Defined();
  return t;
}

const CandidateEvaluator::SettingsTerms& CandidateEvaluator::TermsFor(
    const CandidateSettings& settings) {
  if (haveTerms_ && SameSettings(settings, terms_.Acres, terms_.PeoplePerAcreBonus,
                                 terms_.PeoplePerHouseBonus, terms_.Research)) {
    return terms_;
  }
  SettingsTerms t;
  t.Acres = settings.Acres;
  t.PeoplePerAcreBonus = settings.PeoplePerAcreBonus;
  t.PeoplePerHouseBonus = settings.PeoplePerHouseBonus;
  t.Research = settings.Research;

  static_cast<LandTerms&>(t) = LandTermsFor(settings);
  t.TowerLabAcresEstimate = ToDouble(t.TowerLabAcres);
  t.HouseShareEstimate = ToDouble(t.HouseShare);
  t.PeoplePerHouseEstimate = ToDouble(t.PeoplePerHouse);
  t.AcrePeopleEstimate = ToDouble(t.AcrePeople);

  terms_ = t;
  haveTerms_ = true;
  return terms_;
}

std::optional<Evaluation> CandidateEvaluator::EvaluateFast(const CandidateSettings& settings,
                                                           const BuildingMix& mix) {
  const SettingsTerms& t = TermsFor(settings);
  if (!t.Defined) return std::nullopt;
  CheckedArithmetic checked;
  Evaluation e;

  const std::int32_t free =
      checked.Int32(std::int64_t{settings.Acres} - mix.LeyLines - mix.Universities - mix.Libraries -
                    settings.FixedBuildings);
  const double guess = GuessScientists(t.TowerLabAcresEstimate, t.HouseShareEstimate,
                                       t.PeoplePerHouseEstimate, t.AcrePeopleEstimate, free,
                                       mix.Universities, mix.Libraries, settings.ScienceDemand);

  // The houses and population formulas. Each count goes on as a real holding
  // the same whole number, sparing the next step a trip through an integer.
  const Extended houses = ((Widen(free) - t.TowerLabAcres) + kFreeLandAllowance) * t.HouseShare;
  e.Houses = checked.Round(houses);
  const Extended population = (t.PeoplePerHouse * NearestIntegerAsReal(houses)) + t.AcrePeople;
  e.Population = checked.Round(population);
  const Extended people = NearestIntegerAsReal(population);

  // The university factor, which serves the research output and the power.
  const Extended u = Widen(mix.Universities);
  const Extended universityFactor =
      checked.Divide(u, (((people * kOneThird) * kServedShare) + u) + kFactorDamping) + Extended(2);
  if (!checked.Defined()) return std::nullopt;

  // The scientists count, nearly always settled at the guess.
  const ScientistsCountQuery query{t.ScientistsStart, settings.ScienceDemand, mix.Libraries,
                                   universityFactor};
  std::optional<ScientistsCount> count = SettleAtGuess(query, guess);
  if (!count) count = TryFastScientistsCount(query);
  if (!count) return std::nullopt;
  e.ScientistCount = count->ScientistCount;
  e.ScienceOutput = count->ScienceOutput;
  e.ScientistsNeeded = count->ScientistsNeeded;

  // The mages formula, and the mage power formula with its ley-line factor.
  std::int64_t mages = std::int64_t{e.Population} - e.ScientistsNeeded;
  if (settings.UseNonMagePeople) mages -= settings.NonMagePeople;
  e.Mages = checked.Int32(mages);
  const Extended m = Widen(e.Mages);
  const Extended ll = Widen(mix.LeyLines);
  const Extended leyLineFactor =
      checked.Divide(ll, ((m * kServedShare) + ll) + kFactorDamping) + Extended(1);
  e.Power = checked.Round((((settings.MagePowerFactor * m) * kOutputPerPerson) * leyLineFactor) *
                          universityFactor);
  if (!checked.Defined()) return std::nullopt;
  return e;
}

}  // namespace quorvel
