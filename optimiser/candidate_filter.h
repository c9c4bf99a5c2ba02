#pragma once
// What double precision can prove about a candidate before any extended
// arithmetic is spent on it.
//
// The full search keeps a candidate only when its rounded power beats the
// best of the level, and nearly every candidate it evaluates is far from
// that: below the best by thousands of units of power, or with houses or a
// scientists count that lie nowhere near a rounding boundary. The filter
// computes every formula of the model in hardware doubles, bounds the
// distance of each result from the extended-precision value the model
// defines (every rounding of both computations and the constants' distance
// from their extended values, worked out below each formula in the .cpp),
// and decides a rounding, the scientists count or the comparison with the
// best only where the whole bound lies on one side of the boundary. Where it
// cannot, and for every candidate that may become the best, the search
// evaluates exactly, so every figure a run records comes from the extended
// arithmetic.

#include <array>
#include <cstdint>
#include <optional>

#include "candidate_evaluator.h"
#include "evaluation_counts.h"
#include "evaluation_model.h"

namespace quorvel {

enum class FilterVerdict {
  // Proven never recorded: negative houses or mages, or a rounded power
  // that cannot exceed the best.
  NeverRecorded,
  // The power may beat the best: evaluate exactly.
  MayBeRecorded,
  // A rounding, the scientists count or a domain condition the bound
  // cannot decide: evaluate exactly.
  Undecided,
};

class CandidateFilter {
 public:
  // The settings of the candidates judged next. Cheap when they are the
  // settings of the last call: the terms that depend on them alone are
  // computed only when they change.
  void Use(const CandidateSettings& settings);

  // Whether a candidate on the settings last used can be recorded over a
  // best of bestPower. A candidate left undecided, or a step computed in
  // extended precision, is added to counts.
  FilterVerdict Judge(const BuildingMix& mix, std::int32_t bestPower, EvaluationCounts& counts);

  // The same for two candidates at once, about twice as fast: their common
  // steps computed side by side.
  std::array<FilterVerdict, 2> JudgeTwo(const BuildingMix& first, const BuildingMix& second,
                                        std::int32_t bestPower, EvaluationCounts& counts);

  // The model's constants in double precision, each the double nearest to
  // its extended value or to the extended product of two of them.
  struct Constants {
    Constants();
    double Served;       // 0.08
    double Output;       // 1.49
    double ThirdServed;  // ⅓ × 0.08
  };

 private:
  // The terms that depend on the settings alone, computed in extended
  // precision as the model computes them and then held as doubles, with the
  // settings they were computed for.
  struct SettingsTerms {
    std::int32_t Acres = 0;
    Extended PeoplePerAcreBonus = Extended(0);
    Extended PeoplePerHouseBonus = Extended(0);
    Extended MagePowerFactor = Extended(0);
    std::int32_t ScienceDemand = 0;
    bool Research = false;
    // Read with every candidate, but used as they are.
    std::int32_t FixedBuildings = 0;
    std::int32_t NonMagePeople = 0;  // 0 while the switch is off

    // False when the settings leave the domain the bounds were worked out
    // for: every candidate is then undecided.
    bool InDomain = false;
    double LandLessTowersAndLabs = 0;  // 10 − ((PAB + 3.5) × A) × 0.01, within half an ulp
    double HouseShare = 0;             // Q ÷ (Q + 1), within half an ulp
    double HousesDecidedBelow = 0;     // ½ less the houses' bound
    double PeoplePerHouse = 0;         // PHB + 6, exactly, a multiple of ½
    double AcrePeopleWhole = 0;        // ⌊(PAB + 3.5) × A⌋, exactly
    double AcrePeopleFraction = 0;     // the rest, in [0, 1), within half an ulp
    bool AcrePeopleShort = false;      // the fraction is exactly 0 or ½
    double AcrePeople = 0;             // (PAB + 3.5) × A, for the guess only
    double MagePowerOutput = 0;        // MPF × 1.49, within half an ulp
    // The terms in extended precision, for a rounding the bound cannot
    // decide: that step is then computed as the model computes it.
    LandTerms Land;
    double DemandLessHalf = 0;  // ScienceDemand − ½, exactly
    std::int32_t ScientistsStart = 0;
    std::int64_t ScientistsLimit = 0;
  };

  static SettingsTerms TermsFor(const CandidateSettings& settings);
  void SetBest(std::int32_t bestPower);
  FilterVerdict Decide(const BuildingMix& mix, EvaluationCounts& counts) const;
  std::optional<double> ExactHouses(std::int64_t freeLand) const;
  std::optional<double> ExactPopulation(double houses) const;
  unsigned ProvenNeverRecorded(const BuildingMix& first, const BuildingMix& second) const;
  template <class Real>
  struct PopulationParts {
    Real Whole;
    Real Rest;
    Real Margin;
  };
  template <class Real>
  struct UniversityTerms {
    Real Den;
    Real Numerator;
  };
  template <class Real>
  Real HouseValue(Real freeLand) const;
  template <class Real>
  PopulationParts<Real> PopulationOf(Real houses) const;
  template <class Real>
  UniversityTerms<Real> UniversityOf(Real people, Real universities) const;
  template <class Real>
  Real GuessFromHouses(Real houseValue, Real universities, Real libraries) const;
  FilterVerdict PowerVerdict(const BuildingMix& mix, double people, std::int64_t scientists,
                             double den, double universityNumerator) const;

  Constants constants_;
  SettingsTerms terms_;
  bool haveTerms_ = false;
  std::int32_t bestPower_ = -1;
  double bestBar_ = 0;  // the power a candidate must reach to be judged further
};

}  // namespace quorvel
