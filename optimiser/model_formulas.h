#pragma once
// The evaluation model: each formula written once, in the order and
// grouping the model states, over the arithmetic of a kernel K.
//
// The same text is computed three ways. The exact kernel (exact_kernel.h)
// computes it in 80-bit extended precision, one rounding per operation: the
// figures players compare with their own to the last house. The filter's
// kernel (bounded_kernel.h) computes it in hardware doubles, a quotient kept
// as its numerator and denominator so that a comparison needs no division.
// The counting kernel computes nothing but how many roundings each result
// went through and how large its terms were: the error bound of the filter's
// doubles, derived from the formula itself, so that a change of a formula
// changes its bound with it.
//
// A kernel k offers its number type K::Real (holding whole numbers exactly),
// the four operations on it (a quotient through k.Quotient), k.Whole(n) for a
// whole number of a formula and k.Constant(c) for one of the constants below.
// Whole-number formulas (the free land, the mages) are written for any type
// that holds their counts exactly.

#include <array>
#include <cstdint>

#include "arithmetic/decimal_constants.h"
#include "arithmetic/double_pair.h"
#include "arithmetic/extended_arithmetic.h"

namespace quorvel::model {

// The model's constants that are no whole number, each the extended value
// nearest to the decimal (or the decimal itself, where it has an exact binary
// value).
enum class Constant {
  DemandPerAcre,       // 0.15
  DemandPerPoint,      // 6.25
  PeoplePerAcreBase,   // 3.5
  OneHundredth,        // 0.01
  StartShare,          // 0.1: the scientists count starts above a tenth of the land
  ResearchStartShare,  // 0.25: a quarter where the gub must produce research points
  OneThird,            // ⅓
  ServedShare,         // 0.08
  OutputPerPerson,     // 1.49
};

constexpr Extended ExactValue(Constant c) {
  switch (c) {
    case Constant::DemandPerAcre:
      return nearest::k0_15;
    case Constant::DemandPerPoint:
      return Extended(6.25);
    case Constant::PeoplePerAcreBase:
      return Extended(3.5);
    case Constant::OneHundredth:
      return nearest::k0_01;
    case Constant::StartShare:
      return nearest::k0_1;
    case Constant::ResearchStartShare:
      return Extended(0.25);
    case Constant::OneThird:
      return nearest::kOneThird;
    case Constant::ServedShare:
      return nearest::k0_08;
    case Constant::OutputPerPerson:
      return nearest::k1_49;
  }
  return Extended(0);
}

inline constexpr int kConstantCount = static_cast<int>(Constant::OutputPerPerson) + 1;

// The same as the doubles nearest to them, for the filter.
inline constexpr std::array<double, kConstantCount> kNearestDoubles = [] {
  std::array<double, kConstantCount> nearest{};
  for (int c = 0; c < kConstantCount; ++c) {
    nearest[c] = NearestDoubleOfConstant(ExactValue(static_cast<Constant>(c)));
  }
  return nearest;
}();

// The whole numbers of the formulas.
inline constexpr int kPeoplePerHouseBase = 6;
inline constexpr int kFreeLandAllowance = 10;  // T = (Free − X) + 10
inline constexpr int kHundred = 100;
inline constexpr int kFactorDamping = 99;           // the 99 in every building factor
inline constexpr int kPeopleWithoutBuilding = 500;  // mages or scientists a tower or lab spares

// ---------------------------------------------------------------- per run

// The research demand formula: d = ((A × 0.15) × 6.25) ÷ SF, and
// ScienceDemand = Round(d + (A ÷ SF)) where the gub must produce research
// points, Round(d) otherwise. The value before its rounding.
template <class K, class R, class F>
auto ResearchDemandBeforeRounding(K&& k, R acres, F scienceFactor, bool research) {
  const auto d = k.Quotient(
      (acres * k.Constant(Constant::DemandPerAcre)) * k.Constant(Constant::DemandPerPoint),
      scienceFactor);
  return research ? d + k.Quotient(acres, scienceFactor) : d;
}

// The count the scientists count starts above (it never tries the count
// itself): Round(A × 0.1), or Round(A × 0.25) where the gub must produce
// research points. The value before its rounding.
template <class K, class R>
auto ScientistsStartBeforeRounding(K&& k, R acres, bool research) {
  return acres * k.Constant(research ? Constant::ResearchStartShare : Constant::StartShare);
}

// ----------------------------------------------------------- per settings

// The terms of the houses and population formulas that depend on the
// settings alone, shared by every candidate of a run.
template <class Real>
struct LandTerms {
  Real PeoplePerAcre;   // PAB + 3.5
  Real PeoplePerHouse;  // PHB + 6
  Real AcrePeople;      // (PAB + 3.5) × A
  Real TowerLabAcres;   // X = ((PAB + 3.5) × A) × 0.01
  Real HouseShare;      // Q ÷ (Q + 1), Q = 100 ÷ (PHB + 6)
};

// The population formula's terms alone (the houses' two stay zero): they
// divide by nothing, so the population is defined wherever its sum is.
template <class K, class R>
LandTerms<R> PopulationTermsFormula(K&& k, R acres, R peoplePerAcreBonus, R peoplePerHouseBonus) {
  LandTerms<R> t{};
  t.PeoplePerAcre = peoplePerAcreBonus + k.Constant(Constant::PeoplePerAcreBase);
  t.PeoplePerHouse = peoplePerHouseBonus + k.Whole(kPeoplePerHouseBase);
  t.AcrePeople = t.PeoplePerAcre * acres;
  return t;
}

template <class K, class R>
LandTerms<R> LandTermsFormula(K&& k, R acres, R peoplePerAcreBonus, R peoplePerHouseBonus) {
  LandTerms<R> t = PopulationTermsFormula(k, acres, peoplePerAcreBonus, peoplePerHouseBonus);
  t.TowerLabAcres = t.AcrePeople * k.Constant(Constant::OneHundredth);
  const R q = k.Quotient(k.Whole(kHundred), t.PeoplePerHouse);
  t.HouseShare = k.Quotient(q, q + k.Whole(1));
  return t;
}

// ---------------------------------------------------------- per candidate

// Free = A − LL − U − L − F, in whole numbers.
template <class N>
N FreeLand(N acres, N leyLines, N universities, N libraries, N fixedBuildings) {
  return (((acres - leyLines) - universities) - libraries) - fixedBuildings;
}

// The houses formula: Houses = Round(T × (Q ÷ (Q + 1))), T = (Free − X) + 10.
// Before rounding it solves Free = H + (P − 1000) × 0.01 for H: the free land
// holds the houses and a tower or laboratory for every 100 people beyond the
// first 1,000. The value before its rounding.
template <class K, class R, class Land>
auto HousesBeforeRounding(K&& k, R freeLand, const Land& land) {
  return ((freeLand - land.TowerLabAcres) + k.Whole(kFreeLandAllowance)) * land.HouseShare;
}

// The population formula: Population = Round(((PHB + 6) × H) + ((PAB + 3.5) ×
// A)), H the houses (or the preset houses). The value before its rounding.
template <class R, class Land>
auto PopulationBeforeRounding(R houses, const Land& land) {
  return (land.PeoplePerHouse * houses) + land.AcrePeople;
}

// The university factor, for the population P:
// Uf = (U ÷ ((((P × ⅓) × 0.08) + U) + 99)) + 2.
template <class K, class R>
auto UniversityFactor(K&& k, R population, R universities) {
  const auto served =
      (population * k.Constant(Constant::OneThird)) * k.Constant(Constant::ServedShare);
  return k.Quotient(universities, (served + universities) + k.Whole(kFactorDamping)) + k.Whole(2);
}

// The library factor, for S scientists: Lf = (L ÷ (((S × 0.08) + L) + 99)) + 1.
template <class K, class R>
auto LibraryFactor(K&& k, R scientists, R libraries) {
  const auto served = scientists * k.Constant(Constant::ServedShare);
  return k.Quotient(libraries, (served + libraries) + k.Whole(kFactorDamping)) + k.Whole(1);
}

// The research output formula, for S scientists:
// ScienceOutput = Round((Lf × (S × 1.49)) × Uf). The value before its rounding.
template <class K, class R, class F>
auto ResearchOutputBeforeRounding(K&& k, R scientists, R libraries, const F& universityFactor) {
  return (LibraryFactor(k, scientists, libraries) *
          (scientists * k.Constant(Constant::OutputPerPerson))) *
         universityFactor;
}

// The mages formula: Mages = Population − ScientistsNeeded, less the
// non-mage people where the player counts them (0 otherwise), in whole
// numbers.
template <class N>
N MagesOf(N population, N scientists, N nonMagePeople) {
  return (population - scientists) - nonMagePeople;
}

// The ley-line factor, for the mages M: LLf = (LL ÷ (((M × 0.08) + LL) + 99)) + 1.
template <class K, class R>
auto LeyLineFactor(K&& k, R mages, R leyLines) {
  const auto served = mages * k.Constant(Constant::ServedShare);
  return k.Quotient(leyLines, (served + leyLines) + k.Whole(kFactorDamping)) + k.Whole(1);
}

// The mage power formula: Power = Round((((MPF × M) × 1.49) × LLf) × Uf).
// The value before its rounding.
template <class K, class P, class R, class L, class F>
auto PowerBeforeRounding(K&& k, P magePowerFactor, R mages, const L& leyLineFactor,
                         const F& universityFactor) {
  return (((magePowerFactor * mages) * k.Constant(Constant::OutputPerPerson)) * leyLineFactor) *
         universityFactor;
}

// The towers and labs formulas: Round((Mages − 500) × 0.01) and
// Round((ScientistsNeeded − 500) × 0.01), the subtraction in whole numbers.
// The value before its rounding, from the difference.
template <class K, class R>
auto BeyondTheFirstFiveHundredBeforeRounding(K&& k, R peopleLessFiveHundred) {
  return peopleLessFiveHundred * k.Constant(Constant::OneHundredth);
}

// ------------------------------------------------------ derived from them

// Where the scientists count most likely ends: the root of the research
// output's closed form. With Uf = N ÷ den (N = U + 2 den) and the library
// factor multiplied out, the output reaches D − ½ where
//   s × (1 + L ÷ (0.08 s + L + 99)) × 1.49 × N = (D − ½) × den = t,
// the quadratic 0.08 w s² + (w (2L + 99) − 0.08 t) s − t (L + 99) = 0 with
// w = 1.49 N. Its positive root, raised to the next whole number, is the
// first count to try. Only a guess: nothing bounds its own roundings, and
// whoever uses it checks it against the model's output. For doubles, or two
// candidates side by side.
template <class K, class R>
R ScientistsGuess(K&& k, R libraries, R demandTimesDen, R universityNumerator) {
  const double served = k.Constant(Constant::ServedShare);  // a double kernel's
  const R w = k.Constant(Constant::OutputPerPerson) * universityNumerator;
  const R b = w * (2.0 * libraries + double{kFactorDamping}) - served * demandTimesDen;
  // The reciprocal of 2 × 0.08 w on its own, so that its division runs
  // beside the square root instead of after it.
  const R reciprocal = 1.0 / ((2.0 * served) * w);
  const R root =
      (Sqrt(b * b + (4.0 * served) * w * demandTimesDen * (libraries + double{kFactorDamping})) -
       b) *
      reciprocal;
  return NearestWhole(root + 0.5);
}

}  // namespace quorvel::model
