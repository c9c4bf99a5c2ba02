#pragma once
// What double precision can prove about a candidate before any extended
// arithmetic is spent on it.
//
// The full search keeps a candidate only when its rounded power beats the
// best of the level, and nearly every candidate it evaluates is far from
// that: below the best by thousands of units of power, or with houses or a
// scientists count that lie nowhere near a rounding boundary. The filter
// computes the model's formulas (model_formulas.h) in hardware doubles, knows
// how far each result can lie from the extended-precision value the model
// computes (the same text counted by bounded_kernel.h's CountKernel), and
// decides a rounding, the scientists count or the comparison with the best
// only where the whole bound lies on one side of the boundary. Where it
// cannot, and for every candidate that may become the best, the search
// evaluates exactly, so every figure a run records comes from the extended
// arithmetic. docs/exactness.md gives each bound and why it holds.

#include <array>
#include <cstdint>
#include <optional>

#include "bounded_kernel.h"
#include "candidate_evaluator.h"
#include "evaluation_counts.h"
#include "evaluation_model.h"
#include "model_formulas.h"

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

// How close to a rounding boundary the filter's doubles may come before it
// leaves a decision to the extended arithmetic: for the settings last used,
// each margin derived from the rounding counts of its formula.
struct FilterBounds {
  // The houses before their rounding, in doubles, lie within this of the
  // extended computation's (for every free land from -2^33 to 2^33).
  double Houses = 0;
  // The research output against the demand, and the power against the best.
  ComparisonMargins Research;
  ComparisonMargins Power;

  // The acres' people split, the population's fraction in doubles lies
  // within this of the extended computation's, for the houses' people (a
  // multiple of ½, beside the acres' whole part) halves.
  template <class D>
  static D Population(D halves) {
    return (halves + 2.0) * 0x1p-63 + 0x1p-51;
  }
};

class CandidateFilter {
 public:
  CandidateFilter();

  // The settings of the candidates judged next. Cheap when they are the
  // settings of the last call: the terms that depend on them alone are
  // computed only when they change.
  void Use(const CandidateSettings& settings);

  // Whether a candidate on the settings last used can be recorded over a
  // best of bestPower. A candidate left undecided, a step computed in
  // extended precision and the verdict are added to counts.
  FilterVerdict Judge(const BuildingMix& mix, std::int32_t bestPower, EvaluationCounts& counts);

  // The same where the caller knows the candidate it will ask about next:
  // the two are judged side by side (about twice as fast as one after the
  // other), and the next one's verdict is kept for its question, as long as
  // the settings stay and the best does not fall.
  FilterVerdict Judge(const BuildingMix& mix, const BuildingMix& next, std::int32_t bestPower,
                      EvaluationCounts& counts);

  // Two candidates side by side, nothing kept and nothing counted but the
  // steps: the path Judge takes with a next candidate.
  std::array<FilterVerdict, 2> JudgeTwo(const BuildingMix& first, const BuildingMix& second,
                                        std::int32_t bestPower, EvaluationCounts& counts);

  // Whether the settings last used lie in the domain the bounds hold in,
  // and the bounds there.
  bool InDomain() const { return terms_.InDomain; }
  const FilterBounds& Bounds() const { return bounds_; }

 private:
  // The terms that depend on the settings alone, computed in extended
  // precision as the model computes them and then held as doubles.
  struct Terms {
    std::int32_t Acres = 0;
    std::int32_t FixedBuildings = 0;
    std::int32_t NonMagePeople = 0;  // 0 while the switch is off
    // False when the settings leave the domain the bounds were worked out
    // for: every candidate is then undecided.
    bool InDomain = false;
    model::LandTerms<double> Land{};  // each the double nearest to the model's
    // The population formula's terms with the acres' people split into a
    // whole part and a fraction (both exact), and whether the fraction is 0
    // or ½, where the double sum is exact.
    struct {
      double PeoplePerHouse = 0;
      SplitReal AcrePeople{};
    } Population;
    bool AcrePeopleShort = false;
    double HousesDecidedBelow = 0;  // ½ less the houses' bound
    double MagePowerFactor = 0;
    double DemandLessHalf = 0;  // ScienceDemand − ½, exactly
    std::int32_t ScientistsStart = 0;
    std::int64_t ScientistsLimit = 0;
    // The terms in extended precision, for a rounding the bound cannot
    // decide: that step is then computed as the model computes it.
    model::LandTerms<Extended> ExactLand{};
  };

  template <class D>
  struct Sides {
    D Value;  // a figure's numerator ...
    D Bound;  // ... and the bound it is compared with, times the denominator
  };

  enum class Reach { Surely, SurelyNot, Unknown };

  Terms TermsFor(const CandidateSettings& settings);
  std::optional<FilterVerdict> TakeAhead(const BuildingMix& mix, std::int32_t bestPower);
  static FilterVerdict Tally(FilterVerdict verdict, EvaluationCounts& counts);
  void SetBest(std::int32_t bestPower);
  FilterVerdict Decide(const BuildingMix& mix, EvaluationCounts& counts) const;
  unsigned ProvenNeverRecorded(const BuildingMix& first, const BuildingMix& second) const;
  std::optional<double> ExactHouses(std::int64_t freeLand) const;
  std::optional<double> ExactPopulation(double houses) const;
  FilterVerdict PowerVerdict(const BuildingMix& mix, double people, std::int64_t scientists,
                             const Ratio<double>& universityFactor) const;
  Reach ReachAt(std::int64_t scientists, double libraries,
                const Ratio<double>& universityFactor) const;
  std::int64_t ScientistsFrom(std::int64_t guess, double libraries,
                              const Ratio<double>& universityFactor) const;

  template <class D>
  D HouseValue(D freeLand) const;
  template <class D>
  Ratio<D> UniversityOf(D people, D universities) const;
  template <class D>
  D GuessFromHouses(D houseValue, D universities, D libraries) const;
  template <class D>
  Sides<D> ResearchSides(D scientists, D libraries, const Ratio<D>& universityFactor) const;
  template <class D>
  Sides<D> PowerSides(D mages, D leyLines, const Ratio<D>& universityFactor) const;

  Terms terms_;
  FilterBounds bounds_;
  CandidateSettings settings_;
  bool haveTerms_ = false;
  std::int32_t bestPower_ = -1;
  double bestBar_ = 0;  // (best + ½) less the power's margin: what a candidate must reach

  // The verdict of the candidate judged beside the last one, for the
  // question that comes next.
  struct JudgedAhead {
    BuildingMix Mix;
    FilterVerdict Verdict;
    std::int32_t BestPower;
  };
  std::optional<JudgedAhead> ahead_;
};

}  // namespace quorvel
