#include "candidate_filter.h"

#include <cmath>
#include <type_traits>

#include "arithmetic/checked_arithmetic.h"
#include "arithmetic/decimal_constants.h"
#include "arithmetic/double_arithmetic.h"
#include "arithmetic/double_pair.h"
#include "scientists_count.h"

// How the bounds are counted. Write u for the double unit roundoff (2^-53)
// and v for the extended one (2^-64). The model's value of a quantity is
// what its formula gives in exact arithmetic on the extended constants; the
// extended computation is within a few v of it, the double one within a few
// u. A product or quotient of factors, each within k_i u of its value
// (relatively), is within (Σ k_i + 1) u; a sum of terms that are all
// positive is within the largest of their bounds + 1 u; a constant held as
// a double counts 1, a whole number 0. So each quantity below is given its
// count k. Second-order terms and the extended computation's own few v are
// covered by deciding only with a margin of 40 u where the counts add up to
// 21 at most, which costs one candidate in many millions sent to the exact
// path.

namespace quorvel {
namespace {

// A comparison of two positive products whose counts add up to at most 39,
// decided: a > b × kSurelyAbove proves the model's a above its b,
// a < b × kSurelyBelow proves it below (the product with the margin rounds
// once more: the 40th u).
constexpr double kMargin = 40 * kDoubleUnit;
constexpr double kSurelyAbove = 1 + kMargin;
constexpr double kSurelyBelow = 1 - kMargin;

// Counts up to 2^31 (larger ones leave the domain), so a free land between
// -2^33 and 2^31: every whole number and every half a double.
constexpr double kLargestCount = 0x1p31;
constexpr double kLargestFreeLand = 0x1p33;

enum class Reach { Surely, SurelyNot, Unknown };

// The scientists count's comparison of the research output for s
// scientists with the demand D. The model's output is Lf × (s × 1.49) × Uf,
// with Lf = L ÷ dL + 1 = (L + dL) ÷ dL, dL = (s × 0.08 + L) + 99, and
// Uf = U ÷ den + 2 = (U + 2 den) ÷ den; it reaches D when it is above D − ½
// (at D − ½ itself it rounds to D only for an even D, and the filter never
// decides that close). Multiplied out, every factor positive, the
// comparison needs no division:
//   (L + dL) × (s × 1.49) × (U + 2 den)   against   ((D − ½) × den) × dL.
// dL = s × 0.08 + (L + 99): the constant, two roundings, k = 3 (L + 99 is a
// whole number); L + dL: 4; s × 1.49: 2; U + 2 den: 4 (see Decide); the left
// side 4 + 2 + 4 + 2 = 12; (D − ½) × den: 3 + 1 = 4, the right side
// 4 + 3 + 1 = 8: 20 together.
template <class Real>
class ResearchComparison {
 public:
  ResearchComparison(const CandidateFilter::Constants& c, Real libraries, Real demandTimesDen,
                     Real universityNumerator)
      : served_(c.Served),
        output_(c.Output),
        l_(libraries),
        l99_(libraries + 99.0),
        demandTimesDen_(demandTimesDen),
        universityNumerator_(universityNumerator) {}

  // The two sides for s scientists: the output reaches the demand surely
  // where left > right × kSurelyAbove, surely not where left < right ×
  // kSurelyBelow.
  Real Left(Real s, Real dl) const { return ((l_ + dl) * (s * output_)) * universityNumerator_; }
  Real Right(Real dl) const { return demandTimesDen_ * dl; }
  Real Divisor(Real s) const { return s * served_ + l99_; }

  Reach At(Real s) const requires std::is_same_v<Real, double> {
    const double dl = Divisor(s);
    const double left = Left(s, dl);
    const double right = Right(dl);
    if (left > right * kSurelyAbove) return Reach::Surely;
    if (left < right * kSurelyBelow) return Reach::SurelyNot;
    return Reach::Unknown;
  }

 private:
  double served_;
  double output_;
  Real l_;
  Real l99_;
  Real demandTimesDen_;
  Real universityNumerator_;
};

// The power MPF × M × 1.49 × LLf × Uf with LLf = (LL + dM) ÷ dM,
// dM = M × 0.08 + (LL + 99), multiplied out as the research output is:
//   (M × (MPF × 1.49)) × (LL + dM) × (U + 2 den)  against  (best + ½) × dM × den.
// The left side: M × (MPF × 1.49) 2, dM 3, LL + dM 4, the numerator 4, two
// more products: k = 12; the right side with the margin's product: 1 + 3
// + 3 + 2 = 9. A model's power below best + ½ rounds to the best at most:
// where the power is below the bar, the candidate is never recorded.
template <class Real>
struct PowerAgainstBest {
  Real Power;
  Real Bar;
};

template <class Real>
PowerAgainstBest<Real> PowerSides(const CandidateFilter::Constants& c, double magePowerOutput,
                                  double bestBar, Real mages, Real leyLines, Real den,
                                  Real universityNumerator) {
  const Real dm = mages * c.Served + (leyLines + 99.0);
  return {((mages * magePowerOutput) * (leyLines + dm)) * universityNumerator,
          (bestBar * dm) * den};
}

// The guess as a count to try: above the start, which is never tried.
// Beyond 2^31 (or not a number) it is no count at all: the start's
// neighbour is tried, and the steps decide.
std::int64_t ScientistsAtGuess(double guess, std::int32_t start) {
  const std::int64_t s = guess >= 0 && guess < kLargestCount ? static_cast<std::int64_t>(guess) : 0;
  return s <= start ? start + 1 : s;
}

// The smallest count above the start whose output reaches the demand,
// found from the guess in a few steps; 0 when a step cannot be decided or
// the count lies further from the guess or beyond its limit (the exact
// count decides those). The output grows with every scientist where the
// libraries are not negative and the university factor is positive (see
// scientists_count.h), so a count that reaches the demand with one below it
// that does not is the count.
constexpr int kStepsFromGuess = 4;

std::int64_t ScientistsFrom(const ResearchComparison<double>& compare, std::int64_t s,
                            std::int32_t start, std::int64_t limit) {
  if (s > limit) return 0;
  Reach at = compare.At(static_cast<double>(s));
  if (at == Reach::Unknown) return 0;
  if (at == Reach::Surely) {
    for (int step = 0; step < kStepsFromGuess; ++step) {
      if (s - 1 <= start) return s;  // the start itself is never tried
      const Reach below = compare.At(static_cast<double>(s - 1));
      if (below == Reach::Unknown) return 0;
      if (below == Reach::SurelyNot) return s;
      --s;
    }
    return 0;
  }
  for (int step = 0; step < kStepsFromGuess; ++step) {
    ++s;
    if (s > limit) return 0;
    at = compare.At(static_cast<double>(s));
    if (at == Reach::Unknown) return 0;
    if (at == Reach::Surely) return s;
  }
  return 0;
}

// ⌊w⌋ of a multiple of ½ below 2^51 (every w of the population formula):
// w − ¼ lies a quarter from the nearest whole number, which is ⌊w⌋.
template <class Real>
Real WholeOfHalves(Real w) {
  return NearestWhole(w - 0.25);
}

// ⌊x⌋ of a finite x ≥ 0 below 2^62, in extended precision, exactly.
Extended WholePart(Extended x) {
  const Extended nearest = NearestIntegerAsReal(x);
  return nearest > x ? nearest - Extended(1) : nearest;
}

}  // namespace

CandidateFilter::Constants::Constants()
    : Served(ToDouble(kServedShare)),
      Output(ToDouble(kOutputPerPerson)),
      ThirdServed(ToDouble(kOneThird * kServedShare)) {}

void CandidateFilter::Use(const CandidateSettings& settings) {
  if (haveTerms_ && settings.Acres == terms_.Acres &&
      settings.ScienceDemand == terms_.ScienceDemand && settings.Research == terms_.Research &&
      settings.PeoplePerAcreBonus == terms_.PeoplePerAcreBonus &&
      settings.PeoplePerHouseBonus == terms_.PeoplePerHouseBonus &&
      settings.MagePowerFactor == terms_.MagePowerFactor) {
    terms_.FixedBuildings = settings.FixedBuildings;
    terms_.NonMagePeople = settings.UseNonMagePeople ? settings.NonMagePeople : 0;
    return;
  }
  terms_ = TermsFor(settings);
  haveTerms_ = true;
}

CandidateFilter::SettingsTerms CandidateFilter::TermsFor(const CandidateSettings& settings) {
  SettingsTerms t;
  t.Acres = settings.Acres;
  t.FixedBuildings = settings.FixedBuildings;
  t.NonMagePeople = settings.UseNonMagePeople ? settings.NonMagePeople : 0;
  t.PeoplePerAcreBonus = settings.PeoplePerAcreBonus;
  t.PeoplePerHouseBonus = settings.PeoplePerHouseBonus;
  t.MagePowerFactor = settings.MagePowerFactor;
  t.ScienceDemand = settings.ScienceDemand;
  t.Research = settings.Research;

  // The terms of the houses and population formulas as the exact evaluation
  // computes them.
  const LandTerms land = LandTermsFor(settings);
  const Extended& peoplePerAcre = land.PeoplePerAcre;
  const Extended& peoplePerHouse = land.PeoplePerHouse;
  const Extended& acrePeople = land.AcrePeople;
  const Extended& towerLabAcres = land.TowerLabAcres;
  const Extended& houseShare = land.HouseShare;
  t.ScientistsStart = land.ScientistsStart;
  t.ScientistsLimit = t.ScientistsStart + std::int64_t{settings.ScienceDemand} + 1;

  // The domain the bounds hold in: every race and facility of the table on
  // any land, and far beyond. A house holds a positive number of people that
  // is a multiple of ½ (so that its products with the houses are exact
  // doubles), an acre a positive number, the mage power factor is positive,
  // there is a demand to meet.
  t.PeoplePerHouse = ToDouble(peoplePerHouse);
  const bool housesExact = Extended(t.PeoplePerHouse) == peoplePerHouse && t.PeoplePerHouse > 0 &&
                           t.PeoplePerHouse <= 64 &&
                           2 * t.PeoplePerHouse == NearestWhole(2 * t.PeoplePerHouse);
  t.InDomain = land.Defined && housesExact && peoplePerAcre > Extended(0) &&
               acrePeople < Extended(0x1p40) && settings.Acres > 0 && houseShare > Extended(0) &&
               houseShare < Extended(1) && settings.MagePowerFactor > Extended(0) &&
               settings.ScienceDemand >= 1 && t.ScientistsStart >= 0;
  if (!t.InDomain) return t;

  // The houses formula's bracket (Free − X) + 10 as Free + (10 − X): the
  // model's two extended roundings are within 2 v m of the bracket's value,
  // m = |Free| + X + 10; 10 − X held as a double within (u + v) m, the sum
  // rounding within u m, the product with the share (held within u) and its
  // rounding 2 u m: the houses within 5 u m of the model's, and m is below
  // 2^33 + X + 10 for every candidate (see Decide). Doubled, the bound
  // covers the subtraction from ½ too.
  t.LandLessTowersAndLabs = ToDouble(Extended(10) - towerLabAcres);
  t.HouseShare = ToDouble(houseShare);
  const double housesBound =
      (10 * kDoubleUnit) * ((kLargestFreeLand + ToDouble(towerLabAcres)) + 10.0);
  t.HousesDecidedBelow = 0.5 - housesBound;

  const Extended whole = WholePart(acrePeople);
  const Extended fraction = acrePeople - whole;  // exact: the low bits of acrePeople
  t.AcrePeopleWhole = ToDouble(whole);
  t.AcrePeopleFraction = ToDouble(fraction);
  t.AcrePeopleShort = fraction == Extended(0) || fraction == Extended(0.5);
  t.AcrePeople = ToDouble(acrePeople);

  // MPF × M × 1.49 as M × (MPF × 1.49): the product held as a double counts
  // 1 (its extended rounding a v more).
  t.MagePowerOutput = ToDouble(settings.MagePowerFactor * kOutputPerPerson);
  t.Land = land;
  t.DemandLessHalf = settings.ScienceDemand - 0.5;
  return t;
}

void CandidateFilter::SetBest(std::int32_t bestPower) {
  bestPower_ = bestPower;
  // (best + ½) × (1 − 40 u), one rounding more (counted in the margin).
  bestBar_ = (bestPower + 0.5) * kSurelyBelow;
}

// The formulas both ways of judging share, for one candidate (double) or
// two side by side (DoublePair); their bounds are worked out where Decide
// uses them.

// The houses formula's value before its rounding.
template <class Real>
Real CandidateFilter::HouseValue(Real freeLand) const {
  return (freeLand + terms_.LandLessTowersAndLabs) * terms_.HouseShare;
}

// The population's value w + f as its rounding is decided: the whole part
// of w, the rest with the fraction of the acres' people, and the margin the
// rest must keep from ½ and 1½.
template <class Real>
CandidateFilter::PopulationParts<Real> CandidateFilter::PopulationOf(Real houses) const {
  const Real w = terms_.PeoplePerHouse * houses + terms_.AcrePeopleWhole;
  const Real whole = WholeOfHalves(w);
  return {whole, (w - whole) + terms_.AcrePeopleFraction, (w + 2.0) * 0x1p-63 + 0x1p-51};
}

// The university factor's divisor and numerator.
template <class Real>
CandidateFilter::UniversityTerms<Real> CandidateFilter::UniversityOf(Real people,
                                                                     Real universities) const {
  const Real den = people * constants_.ThirdServed + (universities + 99.0);
  return {den, universities + 2.0 * den};
}

template <class Real>
Real CandidateFilter::GuessFromHouses(Real houseValue, Real universities, Real libraries) const {
  const UniversityTerms<Real> u =
      UniversityOf(terms_.PeoplePerHouse * houseValue + terms_.AcrePeople, universities);
  return ScientistsGuessFromTerms(libraries, terms_.DemandLessHalf * u.Den, u.Numerator);
}

FilterVerdict CandidateFilter::Judge(const BuildingMix& mix, std::int32_t bestPower,
                                     EvaluationCounts& counts) {
  if (bestPower != bestPower_) SetBest(bestPower);
  return Decide(mix, counts);
}

std::array<FilterVerdict, 2> CandidateFilter::JudgeTwo(const BuildingMix& first,
                                                       const BuildingMix& second,
                                                       std::int32_t bestPower,
                                                       EvaluationCounts& counts) {
  if (bestPower != bestPower_) SetBest(bestPower);
  const unsigned proven = ProvenNeverRecorded(first, second);
  return {(proven & 1) != 0 ? FilterVerdict::NeverRecorded : Decide(first, counts),
          (proven & 2) != 0 ? FilterVerdict::NeverRecorded : Decide(second, counts)};
}

// The common case for two candidates side by side, every step of Decide's
// that nearly every candidate takes, without a branch: the houses decided by
// the bound, negative, or else the population decided, the count at least
// the guess and the power with the guess's mages short of the best (or the
// mages negative). Whole numbers are held as doubles, exactly: below 2^53
// their sums and differences are. A lane that takes another step, or whose
// figures are not numbers, is left to Decide: its bit stays clear.
unsigned CandidateFilter::ProvenNeverRecorded(const BuildingMix& first,
                                              const BuildingMix& second) const {
  const SettingsTerms& t = terms_;
  if (!t.InDomain || (first.LeyLines | first.Universities | first.Libraries | second.LeyLines |
                      second.Universities | second.Libraries) < 0) {
    return 0;
  }
  const auto lanes = [](std::int64_t a, std::int64_t b) {
    return DoublePair{static_cast<double>(a), static_cast<double>(b)};
  };
  const std::int64_t fixed = std::int64_t{t.Acres} - t.FixedBuildings;
  const DoublePair free = lanes(fixed - first.LeyLines - first.Universities - first.Libraries,
                                fixed - second.LeyLines - second.Universities - second.Libraries);
  const DoublePair universities = lanes(first.Universities, second.Universities);
  const DoublePair libraries = lanes(first.Libraries, second.Libraries);
  const DoublePair leyLines = lanes(first.LeyLines, second.LeyLines);

  const DoublePair houseValue = HouseValue(free);
  const DoublePair houses = NearestWhole(houseValue);
  const PairMask housesDecided = Abs(houseValue - houses) < t.HousesDecidedBelow;
  const PairMask housesNegative = houses < 0.0;
  const DoublePair guess = GuessFromHouses(houseValue, universities, libraries);

  const PopulationParts<DoublePair> population = PopulationOf(houses);
  DoublePair people;
  PairMask peopleDecided;
  if (t.AcrePeopleShort) {
    people = NearestWhole(population.Whole + population.Rest);
    peopleDecided = people < kLargestCount;
  } else {
    const PairMask down = population.Rest < 0.5 - population.Margin;
    const PairMask up =
        (population.Rest > 0.5 + population.Margin) & (population.Rest < 1.5 - population.Margin);
    people = population.Whole + Select(up, BothLanes(1.0), BothLanes(0.0));
    peopleDecided = (down | up) & (people < kLargestCount);
  }

  const UniversityTerms<DoublePair> university = UniversityOf(people, universities);
  const DoublePair& den = university.Den;
  const DoublePair& universityNumerator = university.Numerator;
  const ResearchComparison<DoublePair> compare(constants_, libraries, t.DemandLessHalf * den,
                                               universityNumerator);
  const auto start = static_cast<double>(t.ScientistsStart);
  // Also a guess that is not a number gives the start's neighbour.
  const DoublePair s = Select(guess > start, guess, BothLanes(start + 1));
  const DoublePair below = s - 1.0;
  const DoublePair dl = compare.Divisor(below);
  const PairMask atLeastGuess =
      (below <= start) | (compare.Left(below, dl) < compare.Right(dl) * kSurelyBelow);

  const DoublePair mages = (people - s) - static_cast<double>(t.NonMagePeople);
  const PowerAgainstBest<DoublePair> power = PowerSides(constants_, t.MagePowerOutput, bestBar_,
                                                        mages, leyLines, den, universityNumerator);
  const PairMask shortOfBest = (mages < 0.0) | (power.Power < power.Bar);

  const PairMask proven =
      housesDecided & (housesNegative | (peopleDecided & atLeastGuess & shortOfBest));
  return (proven[0] != 0 ? 1u : 0u) | (proven[1] != 0 ? 2u : 0u);
}

// The houses as the exact evaluation computes them, or nothing where they
// are undefined or beyond 2^31.
std::optional<double> CandidateFilter::ExactHouses(std::int64_t freeLand) const {
  CheckedArithmetic checked;
  const std::int32_t free = checked.Int32(freeLand);
  const std::int32_t houses = checked.Round(
      ((Widen(free) - terms_.Land.TowerLabAcres) + kFreeLandAllowance) * terms_.Land.HouseShare);
  if (!checked.Defined()) return std::nullopt;
  return houses;
}

// The population as the exact evaluation computes it from the houses.
std::optional<double> CandidateFilter::ExactPopulation(double houses) const {
  CheckedArithmetic checked;
  const std::int32_t people =
      checked.Round((terms_.Land.PeoplePerHouse * Extended(houses)) + terms_.Land.AcrePeople);
  if (!checked.Defined()) return std::nullopt;
  return people;
}

inline FilterVerdict CandidateFilter::PowerVerdict(const BuildingMix& mix, double people,
                                                   std::int64_t scientists, double den,
                                                   double universityNumerator) const {
  // The mages formula, in whole numbers.
  const std::int64_t mages = static_cast<std::int64_t>(people) - scientists - terms_.NonMagePeople;
  if (mages < 0) return FilterVerdict::NeverRecorded;  // no buildable mix
  const PowerAgainstBest<double> sides =
      PowerSides(constants_, terms_.MagePowerOutput, bestBar_, static_cast<double>(mages),
                 static_cast<double>(mix.LeyLines), den, universityNumerator);
  if (sides.Power < sides.Bar) return FilterVerdict::NeverRecorded;
  return FilterVerdict::MayBeRecorded;
}

FilterVerdict CandidateFilter::Decide(const BuildingMix& mix, EvaluationCounts& counts) const {
  const SettingsTerms& t = terms_;
  if (!t.InDomain) {
    ++counts.UndecidedSettings;
    return FilterVerdict::Undecided;
  }
  // Negative buildings, which only a level that recorded nothing could
  // centre on, leave the domain of the bounds. With counts of 0 to 2^31 the
  // free land lies between -2^33 and the land.
  if ((mix.LeyLines | mix.Universities | mix.Libraries) < 0) {
    ++counts.UndecidedDomain;
    return FilterVerdict::Undecided;
  }

  // The houses formula, decided where the value lies far enough from a
  // half, and computed as the model computes it where it does not: some
  // races' land and house terms put the houses within a few extended units
  // of a half for whole families of candidates.
  const std::int64_t freeLand =
      std::int64_t{t.Acres} - mix.LeyLines - mix.Universities - mix.Libraries - t.FixedBuildings;
  const auto free = static_cast<double>(freeLand);
  const double houseValue = HouseValue(free);
  double houses = NearestWhole(houseValue);
  if (!(std::fabs(houseValue - houses) < t.HousesDecidedBelow)) {
    ++counts.ExactHouses;
    const std::optional<double> exact = ExactHouses(freeLand);
    if (!exact) {
      ++counts.UndecidedDomain;
      return FilterVerdict::Undecided;
    }
    houses = *exact;
  }
  if (houses < 0) return FilterVerdict::NeverRecorded;  // no buildable mix

  // The scientists count's guess needs no exact figure: from the houses
  // before their rounding it is ready as soon as the exact figures are.
  const auto universities = static_cast<double>(mix.Universities);
  const auto libraries = static_cast<double>(mix.Libraries);
  const double guess = GuessFromHouses(houseValue, universities, libraries);

  // The population formula: (PHB + 6) × H + (PAB + 3.5) × A. The first
  // product and the whole part of the second are exact doubles, multiples
  // of ½, and so is their sum w; the model's value is w + f, f the fraction
  // of the acres' people, and the extended sum rounds it once, by at most
  // v (w + 1). When f is 0 or ½ everything is exact and the rounding is the
  // model's tie to even; otherwise the fraction of w + f, held within 2^-52,
  // must keep that far from ½ and 1½, or the population is computed as the
  // model computes it.
  const PopulationParts<double> population = PopulationOf(houses);
  double people;
  if (t.AcrePeopleShort) {
    people = NearestWhole(population.Whole + population.Rest);  // exact: whole + rest is w + f
  } else {
    const double margin = population.Margin;
    if (population.Rest < 0.5 - margin) {
      people = population.Whole;
    } else if (population.Rest > 0.5 + margin && population.Rest < 1.5 - margin) {
      people = population.Whole + 1;
    } else {
      ++counts.ExactPopulation;
      const std::optional<double> exact = ExactPopulation(houses);
      if (!exact) {
        ++counts.UndecidedDomain;
        return FilterVerdict::Undecided;
      }
      people = *exact;
    }
  }
  if (!(people < kLargestCount)) {
    ++counts.UndecidedDomain;
    return FilterVerdict::Undecided;
  }

  // The university factor's divisor den = ((P × ⅓) × 0.08 + U) + 99 as
  // P × (⅓ × 0.08) + (U + 99): the constant and two roundings, k = 3;
  // Uf = (U + 2 den) ÷ den, its numerator k = 4.
  const UniversityTerms<double> university = UniversityOf(people, universities);
  const double den = university.Den;
  const double universityNumerator = university.Numerator;
  const double demandTimesDen = t.DemandLessHalf * den;
  const ResearchComparison<double> compare(constants_, libraries, demandTimesDen,
                                           universityNumerator);

  // Nearly always the guess is the count. Where the output one below the
  // guess does not reach the demand, the count is the guess or more, and the
  // power with the guess's mages is the most the candidate can have (more
  // scientists leave fewer mages, and the power grows with the mages): most
  // candidates fall short of the best with it already.
  const std::int64_t s = ScientistsAtGuess(guess, t.ScientistsStart);
  if ((s - 1 <= t.ScientistsStart || compare.At(static_cast<double>(s - 1)) == Reach::SurelyNot) &&
      PowerVerdict(mix, people, s, den, universityNumerator) == FilterVerdict::NeverRecorded) {
    return FilterVerdict::NeverRecorded;
  }
  const std::int64_t scientists = ScientistsFrom(compare, s, t.ScientistsStart, t.ScientistsLimit);
  if (scientists == 0) {
    ++counts.UndecidedScientists;
    return FilterVerdict::Undecided;
  }
  return PowerVerdict(mix, people, scientists, den, universityNumerator);
}

}  // namespace quorvel
