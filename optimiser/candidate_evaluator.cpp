#include "candidate_evaluator.h"

#include "checked_arithmetic.h"
#include "scientists_count.h"

namespace quorvel {
namespace {

constexpr Extended kPeoplePerAcreBase = 3.5L;
constexpr Extended kPeoplePerHouseBase = 6.0L;
constexpr Extended kFreeLandAllowance = 10.0L;
constexpr Extended kHundred = 100.0L;
constexpr Extended kFactorDamping = 99.0L;

Extended Widen(std::int32_t value) { return static_cast<Extended>(value); }

bool SameSettings(const CandidateSettings& settings, std::int32_t acres, Extended acreBonus,
                  Extended houseBonus, bool research) {
  return settings.Acres == acres && settings.PeoplePerAcreBonus == acreBonus &&
         settings.PeoplePerHouseBonus == houseBonus && settings.Research == research;
}

}  // namespace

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

  CheckedArithmetic checked;
  t.PeoplePerAcre = settings.PeoplePerAcreBonus + kPeoplePerAcreBase;
  t.PeoplePerHouse = settings.PeoplePerHouseBonus + kPeoplePerHouseBase;
  t.AcrePeople = t.PeoplePerAcre * Widen(settings.Acres);
  t.TowerLabAcres = t.AcrePeople * kOneHundredth;
  const Extended q = checked.Divide(kHundred, t.PeoplePerHouse);
  t.HouseShare = checked.Divide(q, q + 1.0L);
  t.ScientistsStart = checked.Round(Widen(settings.Acres) *
                                    (settings.Research ? kResearchStartShare : kOneTenth));
  t.Defined = checked.Defined();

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

  // The houses and population formulas. Each count goes on as a real holding
  // the same whole number, sparing the next step a trip through an integer.
  const std::int32_t free = checked.Int32(std::int64_t{settings.Acres} - mix.LeyLines -
                                          mix.Universities - mix.Libraries -
                                          settings.FixedBuildings);
  const Extended houses = ((Widen(free) - t.TowerLabAcres) + kFreeLandAllowance) * t.HouseShare;
  e.Houses = checked.Round(houses);
  const Extended population =
      (t.PeoplePerHouse * NearestIntegerAsReal(houses)) + t.AcrePeople;
  e.Population = checked.Round(population);
  const Extended people = NearestIntegerAsReal(population);

  // The university factor, which serves the research output and the power.
  const Extended u = Widen(mix.Universities);
  const Extended served = (((people * kOneThird) * kServedShare) + u) + kFactorDamping;
  const Extended universityFactor = checked.Divide(u, served) + 2.0L;
  if (!checked.Defined()) return std::nullopt;

  // The scientists count. Its first guess needs (demand − ½) ÷ (1.49 × the
  // university factor); as the quotient below it does not wait for the
  // factor's own division, and a guess need not be exact.
  const ScientistsCountQuery query{t.ScientistsStart, settings.ScienceDemand, mix.Libraries,
                                   universityFactor};
  const Extended nonMagePeople =
      settings.UseNonMagePeople ? Widen(settings.NonMagePeople) : 0.0L;
  const Extended ll = Widen(mix.LeyLines);
  Extended mages = 0.0L;
  Extended leyLineFactor = 0.0L;
  bool settled = false;
  if (FastCountIsExact(query)) {
    // Nearly always the guess is the answer. The outputs at the guess and
    // one below it, and the ley-line factor for the mages the guess leaves,
    // are computed side by side: together they cost little more than one.
    const Extended guess =
        FirstGuess(query, (Widen(settings.ScienceDemand) - 0.5L) * served,
                   kOutputPerPerson * (u + 2.0L * served));
    const Extended atGuess = UnroundedOutput(mix.Libraries, universityFactor, guess);
    const Extended belowGuess = UnroundedOutput(mix.Libraries, universityFactor, guess - 1.0L);
    mages = (people - guess) - nonMagePeople;
    leyLineFactor = ((mages * kServedShare) + ll) + kFactorDamping;
    const ReachesDemand reaches(settings.ScienceDemand);
    settled = guess - 1.0L > static_cast<Extended>(t.ScientistsStart) && reaches(atGuess) &&
              !reaches(belowGuess);
    if (settled) {
      e.ScientistCount = checked.Int32(RoundToNearestEven(guess));
      e.ScienceOutput = checked.Round(atGuess);
      e.ScientistsNeeded = e.ScientistCount;
    }
  }
  if (!settled) {
    const std::optional<ScientistsCount> count = TryFastScientistsCount(query);
    if (!count) return std::nullopt;
    e.ScientistCount = count->ScientistCount;
    e.ScienceOutput = count->ScienceOutput;
    e.ScientistsNeeded = count->ScientistsNeeded;
    mages = (people - Widen(e.ScientistsNeeded)) - nonMagePeople;
    leyLineFactor = ((mages * kServedShare) + ll) + kFactorDamping;
  }
  leyLineFactor = checked.Divide(ll, leyLineFactor) + 1.0L;

  // The mages formula, and the mage power formula with its ley-line factor.
  // The mages as a real hold the same whole number as the count, which is
  // checked to fit 32 bits.
  std::int64_t mageCount = std::int64_t{e.Population} - e.ScientistsNeeded;
  if (settings.UseNonMagePeople) mageCount -= settings.NonMagePeople;
  e.Mages = checked.Int32(mageCount);
  e.Power = checked.Round(
      (((settings.MagePowerFactor * mages) * kOutputPerPerson) * leyLineFactor) *
      universityFactor);
  if (!checked.Defined()) return std::nullopt;
  return e;
}

}  // namespace quorvel
