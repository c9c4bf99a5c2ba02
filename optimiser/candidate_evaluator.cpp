#include "candidate_evaluator.h"

#include "arithmetic/checked_arithmetic.h"
#include "arithmetic/double_arithmetic.h"
#include "bounded_kernel.h"
#include "exact_kernel.h"
#include "scientists_count.h"

namespace quorvel {
namespace {

// The scientists count's first guess, worked out in double precision from
// the candidate's whole numbers alone: on the processor's other
// floating-point unit, beside the exact extended-precision houses,
// population and university factor instead of after them. It only decides
// where the exact count looks first, never what it finds.
double GuessScientists(const model::LandTerms<double>& estimate, std::int32_t free,
                       std::int32_t universities, std::int32_t libraries, std::int32_t demand) {
  const DoubleKernel<double> k;
  const double houses =
      NearestWhole(model::HousesBeforeRounding(k, static_cast<double>(free), estimate));
  const double people = NearestWhole(model::PopulationBeforeRounding(houses, estimate));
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

SettingsTerms SettingsTermsFor(const CandidateSettings& settings) {
  ExactKernel k;
  SettingsTerms t;
  const Extended acres = Extended(settings.Acres);
  t.Land =
      model::LandTermsFormula(k, acres, settings.PeoplePerAcreBonus, settings.PeoplePerHouseBonus);
  t.ScientistsStart = k.Round(model::ScientistsStartBeforeRounding(k, acres, settings.Research));
  t.Defined = k.Defined();
  return t;
}

const CandidateEvaluator::KeptTerms& CandidateEvaluator::TermsFor(
    const CandidateSettings& settings) {
  if (haveTerms_ && SameSettings(settings, kept_.Acres, kept_.PeoplePerAcreBonus,
                                 kept_.PeoplePerHouseBonus, kept_.Research)) {
    return kept_;
  }
  KeptTerms t;
  t.Acres = settings.Acres;
  t.PeoplePerAcreBonus = settings.PeoplePerAcreBonus;
  t.PeoplePerHouseBonus = settings.PeoplePerHouseBonus;
  t.Research = settings.Research;
  t.Terms = SettingsTermsFor(settings);
  const model::LandTerms<Extended>& land = t.Terms.Land;
  t.Estimate = NearestDoubles(land);
  kept_ = t;
  haveTerms_ = true;
  return kept_;
}

std::optional<Evaluation> CandidateEvaluator::EvaluateFast(const CandidateSettings& settings,
                                                           const BuildingMix& mix) {
  const KeptTerms& t = TermsFor(settings);
  if (!t.Terms.Defined) return std::nullopt;
  const model::LandTerms<Extended>& land = t.Terms.Land;
  ExactKernel k;
  Evaluation e;

  const std::int32_t free = k.Int32(model::FreeLand<std::int64_t>(
      settings.Acres, mix.LeyLines, mix.Universities, mix.Libraries, settings.FixedBuildings));
  const double guess =
      GuessScientists(t.Estimate, free, mix.Universities, mix.Libraries, settings.ScienceDemand);

  // The houses and population formulas. Each count goes on as a real holding
  // the same whole number, sparing the next step a trip through an integer.
  const auto houses = k.RoundWhole(model::HousesBeforeRounding(k, Extended(free), land));
  const auto people = k.RoundWhole(model::PopulationBeforeRounding(houses.AsReal, land));
  e.Houses = houses.Count;
  e.Population = people.Count;

  // The university factor, which serves the research output and the power.
  const Extended universityFactor =
      model::UniversityFactor(k, people.AsReal, Extended(mix.Universities));
  if (!k.Defined()) return std::nullopt;

  // The scientists count, nearly always settled at the guess.
  const ScientistsCountQuery query{t.Terms.ScientistsStart, settings.ScienceDemand, mix.Libraries,
                                   universityFactor};
  std::optional<ScientistsCount> count = SettleAtGuess(query, guess);
  if (!count) count = TryFastScientistsCount(query);
  if (!count) return std::nullopt;
  e.ScientistCount = count->ScientistCount;
  e.ScienceOutput = count->ScienceOutput;
  e.ScientistsNeeded = count->ScientistsNeeded;

  // The mages formula, and the mage power formula with its ley-line factor.
  e.Mages = k.Int32(model::MagesOf<std::int64_t>(
      e.Population, e.ScientistsNeeded, settings.UseNonMagePeople ? settings.NonMagePeople : 0));
  const Extended mages = Extended(e.Mages);
  const Extended leyLineFactor = model::LeyLineFactor(k, mages, Extended(mix.LeyLines));
  e.Power = k.Round(model::PowerBeforeRounding(k, settings.MagePowerFactor, mages, leyLineFactor,
                                               universityFactor));
  if (!k.Defined()) return std::nullopt;
  return e;
}

}  // namespace quorvel
