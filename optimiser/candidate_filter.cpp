#include "candidate_filter.h"

#include <cmath>
#include <limits>
#include <utility>

#include "arithmetic/double_arithmetic.h"
#include "arithmetic/double_pair.h"
#include "exact_kernel.h"

namespace quorvel {
namespace {

// Counts up to 2^31 (larger ones leave the domain), so a free land between
// -2^33 and 2^31: every whole number and every half a double.
constexpr double kLargestCount = 0x1p31;
constexpr double kLargestFreeLand = 0x1p33;

// The margins of the two comparisons, the same for every settings value:
// the formulas' text counted in doubles, as the filter computes it (its
// quotients kept as ratios, compared by multiplying out), and in extended
// precision, as the model computes it. Only the counts matter: a comparison
// of positive quantities has a relative bound, whatever the inputs.
struct ComparisonCounts {
  ComparisonMargins Research;
  ComparisonMargins Power;
};

ComparisonCounts CountComparisons() {
  const CountKernel<Counted::Doubles> doubles;
  const CountKernel<Counted::Extended> extended;
  // Whole numbers held exactly, and the mage power factor converted.
  const RoundingCount whole = RoundingCount::Exact(1);
  const RoundingCount factorInDoubles = RoundingCount::Rounded(1);

  // The research output for s scientists against D − ½, where
  // (D − ½) × the denominator is one product more.
  const auto uf = model::UniversityFactor(doubles, whole, whole);
  const auto output = model::ResearchOutputBeforeRounding(doubles, whole, whole, uf);
  const RoundingCount outputExtended = model::ResearchOutputBeforeRounding(
      extended, whole, whole, model::UniversityFactor(extended, whole, whole));

  // The power against best + ½ less the margin, held as one double (a
  // rounding) and multiplied by the denominator (another).
  const auto power = model::PowerBeforeRounding(doubles, factorInDoubles, whole,
                                                model::LeyLineFactor(doubles, whole, whole), uf);
  const RoundingCount powerExtended = model::PowerBeforeRounding(
      extended, whole, whole, model::LeyLineFactor(extended, whole, whole),
      model::UniversityFactor(extended, whole, whole));

  return {
      ComparisonMargins::For(output.Num.Units, (whole * output.Den).Units, outputExtended.Units),
      ComparisonMargins::For(power.Num.Units, (whole * power.Den).Units, powerExtended.Units)};
}

// The houses' bound on the settings' terms: the double and the extended
// computation of the same text, each from a free land as large as the
// domain allows.
double HousesBound(const model::LandTerms<Extended>& land) {
  const CountKernel<Counted::Doubles> doubles;
  const CountKernel<Counted::Extended> extended;
  const RoundingCount free = RoundingCount::Exact(kLargestFreeLand);
  model::LandTerms<RoundingCount> inDoubles{};
  inDoubles.TowerLabAcres = RoundingCount::Rounded(ToDouble(land.TowerLabAcres));
  inDoubles.HouseShare = RoundingCount::Rounded(ToDouble(land.HouseShare));
  model::LandTerms<RoundingCount> inExtended{};
  inExtended.TowerLabAcres = RoundingCount::Exact(ToDouble(land.TowerLabAcres));
  inExtended.HouseShare = RoundingCount::Exact(ToDouble(land.HouseShare));
  const RoundingCount d = model::HousesBeforeRounding(doubles, free, inDoubles);
  const RoundingCount e = model::HousesBeforeRounding(extended, free, inExtended);
  // One unit more of each for the second-order terms and the magnitudes'
  // own roundings.
  const double bound =
      (d.Units + 1) * kDoubleUnit * d.Magnitude + (e.Units + 1) * kExtendedUnit * e.Magnitude;
  return std::nextafter(bound, std::numeric_limits<double>::infinity());
}

// The guess as a count to try: above the start, which is never tried.
// Beyond 2^31 (or not a number) it is no count at all: the start's
// neighbour is tried, and the steps decide.
std::int64_t ScientistsAtGuess(double guess, std::int32_t start) {
  const std::int64_t s = guess >= 0 && guess < kLargestCount ? static_cast<std::int64_t>(guess) : 0;
  return s <= start ? start + 1 : s;
}

// ⌊w⌋ of a multiple of ½ below 2^51 (every w of the population formula):
// w − ¼ lies a quarter from the nearest whole number, which is ⌊w⌋.
template <class D>
D WholeOfHalves(D w) {
  return NearestWhole(w - 0.25);
}

// ⌊x⌋ of a finite x ≥ 0 below 2^62, in extended precision, exactly.
Extended WholePart(Extended x) {
  const Extended nearest = NearestIntegerAsReal(x);
  return nearest > x ? nearest - Extended(1) : nearest;
}

// The population's value as its rounding is decided: the whole part of the
// exact sum of the houses' people and the acres' whole part, the rest with
// the acres' fraction, and the margin the rest must keep from ½ and 1½.
template <class D>
struct PopulationParts {
  D Whole;
  D Rest;
  D Margin;
};

template <class D>
PopulationParts<D> PartsOf(const SplitSum<D>& value) {
  const D whole = WholeOfHalves(value.Whole);
  return {whole, (value.Whole - whole) + value.Fraction, FilterBounds::Population(value.Whole)};
}

// At most this many steps from the guess; further, the exact count decides.
constexpr int kStepsFromGuess = 4;

}  // namespace

CandidateFilter::CandidateFilter() {
  static const ComparisonCounts kMargins = CountComparisons();
  bounds_.Research = kMargins.Research;
  bounds_.Power = kMargins.Power;
}

void CandidateFilter::Use(const CandidateSettings& settings) {
  if (haveTerms_ && settings == settings_) return;
  // A verdict judged ahead holds for the settings it was judged with.
  ahead_.reset();
  const bool sameTerms = haveTerms_ && settings.Acres == settings_.Acres &&
                         settings.ScienceDemand == settings_.ScienceDemand &&
                         settings.Research == settings_.Research &&
                         settings.PeoplePerAcreBonus == settings_.PeoplePerAcreBonus &&
                         settings.PeoplePerHouseBonus == settings_.PeoplePerHouseBonus &&
                         settings.MagePowerFactor == settings_.MagePowerFactor;
  if (sameTerms) {
    terms_.FixedBuildings = settings.FixedBuildings;
    terms_.NonMagePeople = settings.UseNonMagePeople ? settings.NonMagePeople : 0;
  } else {
    terms_ = TermsFor(settings);
  }
  settings_ = settings;
  haveTerms_ = true;
}

CandidateFilter::Terms CandidateFilter::TermsFor(const CandidateSettings& settings) {
  Terms t;
  t.Acres = settings.Acres;
  t.FixedBuildings = settings.FixedBuildings;
  t.NonMagePeople = settings.UseNonMagePeople ? settings.NonMagePeople : 0;

  // The terms of the houses and population formulas as the exact evaluation
  // computes them.
  const SettingsTerms exact = SettingsTermsFor(settings);
  const model::LandTerms<Extended>& land = exact.Land;
  t.ExactLand = land;
  t.ScientistsStart = exact.ScientistsStart;
  t.ScientistsLimit = t.ScientistsStart + std::int64_t{settings.ScienceDemand} + 1;

  // The domain the bounds hold in: every race and facility of the table on
  // any land, and far beyond. A house holds a positive number of people that
  // is a multiple of ½ (so that its products with the houses are exact
  // doubles), an acre a positive number, the mage power factor is positive,
  // there is a demand to meet.
  const double peoplePerHouse = ToDouble(land.PeoplePerHouse);
  const bool housesExact = Extended(peoplePerHouse) == land.PeoplePerHouse && peoplePerHouse > 0 &&
                           peoplePerHouse <= 64 &&
                           2 * peoplePerHouse == NearestWhole(2 * peoplePerHouse);
  t.InDomain = exact.Defined && housesExact && land.PeoplePerAcre > Extended(0) &&
               land.AcrePeople < Extended(0x1p40) && settings.Acres > 0 &&
               land.HouseShare > Extended(0) && land.HouseShare < Extended(1) &&
               settings.MagePowerFactor > Extended(0) && settings.ScienceDemand >= 1 &&
               t.ScientistsStart >= 0;
  if (!t.InDomain) return t;

  t.Land = NearestDoubles(land);
  bounds_.Houses = HousesBound(land);
  t.HousesDecidedBelow = std::nextafter(0.5 - bounds_.Houses, 0.0);

  const Extended whole = WholePart(land.AcrePeople);
  const Extended fraction = land.AcrePeople - whole;  // exact: the low bits of the acres' people
  t.Population.PeoplePerHouse = peoplePerHouse;
  t.Population.AcrePeople = {ToDouble(whole), ToDouble(fraction)};
  t.AcrePeopleShort = fraction == Extended(0) || fraction == Extended(0.5);

  t.MagePowerFactor = ToDouble(settings.MagePowerFactor);
  t.DemandLessHalf = settings.ScienceDemand - 0.5;
  return t;
}

void CandidateFilter::SetBest(std::int32_t bestPower) {
  bestPower_ = bestPower;
  // A power below best + ½ rounds to the best at most.
  bestBar_ = (bestPower + 0.5) * bounds_.Power.Below;
}

// The formulas both ways of judging share, for one candidate (double) or
// two side by side (DoublePair): the text of model_formulas.h in doubles.

template <class D>
D CandidateFilter::HouseValue(D freeLand) const {
  return model::HousesBeforeRounding(DoubleKernel<D>{}, freeLand, terms_.Land);
}

template <class D>
Ratio<D> CandidateFilter::UniversityOf(D people, D universities) const {
  return model::UniversityFactor(DoubleKernel<D>{}, people, universities);
}

// The scientists count's guess from the houses before their rounding: ready
// before the houses are decided.
template <class D>
D CandidateFilter::GuessFromHouses(D houseValue, D universities, D libraries) const {
  const D people = model::PopulationBeforeRounding(houseValue, terms_.Land);
  const Ratio<D> uf = UniversityOf(people, universities);
  return model::ScientistsGuess(DoubleKernel<D>{}, libraries, terms_.DemandLessHalf * uf.Den,
                                uf.Num);
}

// The research output for s scientists multiplied out against the demand:
// it reaches the demand when the numerator is above (D − ½) times the
// denominator (at D − ½ itself it rounds to D only for an even D, and the
// filter never decides that close).
template <class D>
CandidateFilter::Sides<D> CandidateFilter::ResearchSides(D scientists, D libraries,
                                                         const Ratio<D>& universityFactor) const {
  const Ratio<D> output = model::ResearchOutputBeforeRounding(DoubleKernel<D>{}, scientists,
                                                              libraries, universityFactor);
  return {output.Num, terms_.DemandLessHalf * output.Den};
}

// The power multiplied out against the bar: where the numerator is below
// the bar times the denominator, the power rounds to the best at most.
template <class D>
CandidateFilter::Sides<D> CandidateFilter::PowerSides(D mages, D leyLines,
                                                      const Ratio<D>& universityFactor) const {
  const DoubleKernel<D> k;
  const Ratio<D> power = model::PowerBeforeRounding(
      k, terms_.MagePowerFactor, mages, model::LeyLineFactor(k, mages, leyLines), universityFactor);
  return {power.Num, bestBar_ * power.Den};
}

// The verdict judged ahead for this candidate, if it still holds: a
// verdict over a lower best does (a candidate short of it is short of a
// higher one, and one that may beat it is evaluated exactly), and Use drops
// it when the settings change.
std::optional<FilterVerdict> CandidateFilter::TakeAhead(const BuildingMix& mix,
                                                        std::int32_t bestPower) {
  const std::optional<JudgedAhead> judged = std::exchange(ahead_, std::nullopt);
  if (judged && judged->Mix == mix && bestPower >= judged->BestPower) return judged->Verdict;
  return std::nullopt;
}

FilterVerdict CandidateFilter::Tally(FilterVerdict verdict, EvaluationCounts& counts) {
  if (verdict == FilterVerdict::NeverRecorded) ++counts.NeverRecorded;
  if (verdict == FilterVerdict::MayBeRecorded) ++counts.MayBeRecorded;
  return verdict;
}

FilterVerdict CandidateFilter::Judge(const BuildingMix& mix, std::int32_t bestPower,
                                     EvaluationCounts& counts) {
  if (const std::optional<FilterVerdict> judged = TakeAhead(mix, bestPower)) {
    return Tally(*judged, counts);
  }
  if (bestPower != bestPower_) SetBest(bestPower);
  return Tally(Decide(mix, counts), counts);
}

FilterVerdict CandidateFilter::Judge(const BuildingMix& mix, const BuildingMix& next,
                                     std::int32_t bestPower, EvaluationCounts& counts) {
  if (const std::optional<FilterVerdict> judged = TakeAhead(mix, bestPower)) {
    return Tally(*judged, counts);
  }
  const std::array<FilterVerdict, 2> two = JudgeTwo(mix, next, bestPower, counts);
  ahead_ = JudgedAhead{next, two[1], bestPower};
  return Tally(two[0], counts);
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
  const Terms& t = terms_;
  if (!t.InDomain || (first.LeyLines | first.Universities | first.Libraries | second.LeyLines |
                      second.Universities | second.Libraries) < 0) {
    return 0;
  }
  const auto lanes = [](std::int64_t a, std::int64_t b) {
    return DoublePair{static_cast<double>(a), static_cast<double>(b)};
  };
  const auto free = [&t](const BuildingMix& mix) {
    return model::FreeLand<std::int64_t>(t.Acres, mix.LeyLines, mix.Universities, mix.Libraries,
                                         t.FixedBuildings);
  };
  const DoublePair universities = lanes(first.Universities, second.Universities);
  const DoublePair libraries = lanes(first.Libraries, second.Libraries);
  const DoublePair leyLines = lanes(first.LeyLines, second.LeyLines);

  const DoublePair houseValue = HouseValue(lanes(free(first), free(second)));
  const DoublePair houses = NearestWhole(houseValue);
  const PairMask housesDecided = Abs(houseValue - houses) < t.HousesDecidedBelow;
  const PairMask housesNegative = houses < 0.0;
  const DoublePair guess = GuessFromHouses(houseValue, universities, libraries);

  const PopulationParts<DoublePair> population =
      PartsOf(model::PopulationBeforeRounding(houses, t.Population));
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

  const Ratio<DoublePair> uf = UniversityOf(people, universities);
  const auto start = static_cast<double>(t.ScientistsStart);
  // Also a guess that is not a number gives the start's neighbour.
  const DoublePair s = Select(guess > start, guess, BothLanes(start + 1));
  const DoublePair below = s - 1.0;
  const Sides<DoublePair> research = ResearchSides(below, libraries, uf);
  const PairMask atLeastGuess =
      (below <= start) | (research.Value < research.Bound * bounds_.Research.Below);

  const DoublePair mages =
      model::MagesOf<DoublePair>(people, s, BothLanes(static_cast<double>(t.NonMagePeople)));
  const Sides<DoublePair> power = PowerSides(mages, leyLines, uf);
  const PairMask shortOfBest = (mages < 0.0) | (power.Value < power.Bound);

  const PairMask proven =
      housesDecided & (housesNegative | (peopleDecided & atLeastGuess & shortOfBest));
  return (proven[0] != 0 ? 1u : 0u) | (proven[1] != 0 ? 2u : 0u);
}

// The houses as the exact evaluation computes them, or nothing where they
// are undefined or beyond 2^31.
std::optional<double> CandidateFilter::ExactHouses(std::int64_t freeLand) const {
  ExactKernel k;
  const std::int32_t free = k.Int32(freeLand);
  const std::int32_t houses =
      k.Round(model::HousesBeforeRounding(k, Extended(free), terms_.ExactLand));
  if (!k.Defined()) return std::nullopt;
  return houses;
}

// The population as the exact evaluation computes it from the houses.
std::optional<double> CandidateFilter::ExactPopulation(double houses) const {
  ExactKernel k;
  const std::int32_t people =
      k.Round(model::PopulationBeforeRounding(Extended(houses), terms_.ExactLand));
  if (!k.Defined()) return std::nullopt;
  return people;
}

FilterVerdict CandidateFilter::PowerVerdict(const BuildingMix& mix, double people,
                                            std::int64_t scientists,
                                            const Ratio<double>& universityFactor) const {
  const std::int64_t mages = model::MagesOf<std::int64_t>(static_cast<std::int64_t>(people),
                                                          scientists, terms_.NonMagePeople);
  if (mages < 0) return FilterVerdict::NeverRecorded;  // no buildable mix
  const Sides<double> power =
      PowerSides(static_cast<double>(mages), static_cast<double>(mix.LeyLines), universityFactor);
  if (power.Value < power.Bound) return FilterVerdict::NeverRecorded;
  return FilterVerdict::MayBeRecorded;
}

// Whether the research output for this many scientists surely reaches the
// demand, surely does not, or lies too close to it to tell.
CandidateFilter::Reach CandidateFilter::ReachAt(std::int64_t scientists, double libraries,
                                                const Ratio<double>& universityFactor) const {
  const Sides<double> sides =
      ResearchSides(static_cast<double>(scientists), libraries, universityFactor);
  if (sides.Value > sides.Bound * bounds_.Research.Above) return Reach::Surely;
  if (sides.Value < sides.Bound * bounds_.Research.Below) return Reach::SurelyNot;
  return Reach::Unknown;
}

// The smallest count above the start whose output reaches the demand,
// found from the guess in a few steps; 0 when a step cannot be decided or
// the count lies further from the guess or beyond its limit (the exact
// count decides those). The output grows with every scientist where the
// libraries are not negative and the university factor is positive (see
// scientists_count.h), so a count that reaches the demand with one below it
// that does not is the count.
std::int64_t CandidateFilter::ScientistsFrom(std::int64_t s, double libraries,
                                             const Ratio<double>& universityFactor) const {
  const std::int32_t start = terms_.ScientistsStart;
  const auto reach = [&](std::int64_t count) {
    return ReachAt(count, libraries, universityFactor);
  };
  if (s > terms_.ScientistsLimit) return 0;
  Reach at = reach(s);
  if (at == Reach::Unknown) return 0;
  if (at == Reach::Surely) {
    for (int step = 0; step < kStepsFromGuess; ++step) {
      if (s - 1 <= start) return s;  // the start itself is never tried
      const Reach below = reach(s - 1);
      if (below == Reach::Unknown) return 0;
      if (below == Reach::SurelyNot) return s;
      --s;
    }
    return 0;
  }
  for (int step = 0; step < kStepsFromGuess; ++step) {
    ++s;
    if (s > terms_.ScientistsLimit) return 0;
    at = reach(s);
    if (at == Reach::Unknown) return 0;
    if (at == Reach::Surely) return s;
  }
  return 0;
}

FilterVerdict CandidateFilter::Decide(const BuildingMix& mix, EvaluationCounts& counts) const {
  const Terms& t = terms_;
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
  const std::int64_t freeLand = model::FreeLand<std::int64_t>(
      t.Acres, mix.LeyLines, mix.Universities, mix.Libraries, t.FixedBuildings);
  const double houseValue = HouseValue(static_cast<double>(freeLand));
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

  // The population formula: the houses' people and the acres' whole part
  // add exactly (multiples of ½ below 2^51); the acres' fraction is added to
  // the rest. When it is 0 or ½ everything is exact and the rounding is the
  // model's tie to even; otherwise the rest must keep its margin from ½ and
  // 1½, or the population is computed as the model computes it.
  const PopulationParts<double> population =
      PartsOf(model::PopulationBeforeRounding(houses, t.Population));
  double people;
  if (t.AcrePeopleShort) {
    people = NearestWhole(population.Whole + population.Rest);  // exact: the whole sum
  } else if (population.Rest < 0.5 - population.Margin) {
    people = population.Whole;
  } else if (population.Rest > 0.5 + population.Margin &&
             population.Rest < 1.5 - population.Margin) {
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
  if (!(people < kLargestCount)) {
    ++counts.UndecidedDomain;
    return FilterVerdict::Undecided;
  }

  const Ratio<double> uf = UniversityOf(people, universities);

  // Nearly always the guess is the count. Where the output one below the
  // guess does not reach the demand, the count is the guess or more, and the
  // power with the guess's mages is the most the candidate can have (more
  // scientists leave fewer mages, and the power grows with the mages): most
  // candidates fall short of the best with it already.
  const std::int64_t s = ScientistsAtGuess(guess, t.ScientistsStart);
  if ((s - 1 <= t.ScientistsStart || ReachAt(s - 1, libraries, uf) == Reach::SurelyNot) &&
      PowerVerdict(mix, people, s, uf) == FilterVerdict::NeverRecorded) {
    return FilterVerdict::NeverRecorded;
  }
  const std::int64_t scientists = ScientistsFrom(s, libraries, uf);
  if (scientists == 0) {
    ++counts.UndecidedScientists;
    return FilterVerdict::Undecided;
  }
  return PowerVerdict(mix, people, scientists, uf);
}

}  // namespace quorvel
