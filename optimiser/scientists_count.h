#pragma once
// The scientists count: the smallest scientist count above the start value
// whose research output reaches the demand.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "arithmetic/extended_arithmetic.h"
#include "evaluation_model.h"
#include "exact_kernel.h"
#include "model_formulas.h"

namespace quorvel {

struct ScientistsCountQuery {
  std::int32_t Start = 0;  // never tested itself: the first count tried is Start + 1
  std::int32_t ScienceDemand = 0;
  std::int32_t Libraries = 0;
  Extended UniversityFactor = Extended(2);
};

struct ScientistsCount {
  std::int32_t ScientistCount = 0;  // the counter where the count stopped
  std::int32_t ScienceOutput = 0;   // output of the last count tried
  std::int32_t ScientistsNeeded = 0;
};

// One scientist at a time, exactly as the model states it; the reference for
// the fast count. Gives up with ArithmeticError once the count has gone
// further than any increasing output could need, so it cannot hang.
ScientistsCount LiteralScientistsCount(const ScientistsCountQuery& query);

// The same answer in a few outputs instead of thousands. Where the output
// provably grows with every scientist (more than -50 libraries and a positive
// university factor) the first count that reaches the demand is found from a
// closed-form guess and a galloping search on the model's own rounded output;
// where it provably never reaches a positive demand it gives up at once, as
// the literal count would at its end; elsewhere it is the literal count.
ScientistsCount FastScientistsCount(const ScientistsCountQuery& query);

// The same, with nothing in place of the ArithmeticError: for a search that
// must not pay for an exception on every undefined candidate.
std::optional<ScientistsCount> TryFastScientistsCount(const ScientistsCountQuery& query);

// Where the scientists count most likely ends, from the population (the
// guess of model_formulas.h on the university factor of that population):
// where the exact count looks first.
double ScientistsGuess(double people, std::int32_t universities, std::int32_t libraries,
                       std::int32_t demand);

// The pieces of the fast count, for a caller that settles the common case
// in line with work of its own.

// S × Lf(S) = S + L × S ÷ (0.08 S + L + 99) grows with S at a rate of at
// least (2L + 99) ÷ (L + 99) for S ≥ 0, which is positive for every library
// count above -49.5: there the library factor is positive. Times a positive
// university factor, the output grows by a share of itself far above the few
// units in the last place of its roundings, so the computed output grows with
// every scientist too, and the fast count is exact.
inline bool LibraryFactorPositive(const ScientistsCountQuery& query) {
  return query.Libraries > -50 && query.Start >= 0 && IsFinite(query.UniversityFactor);
}

inline bool FastCountIsExact(const ScientistsCountQuery& query) {
  return LibraryFactorPositive(query) && query.UniversityFactor > Extended(0);
}

// The counts a count may answer: up to the start plus the demand. With
// libraries not negative and a university factor of at least 2, every
// scientist adds about three points, so a count that reaches the demand
// needs far fewer steps.
inline std::int64_t ScientistsCountLimit(const ScientistsCountQuery& query) {
  return query.Start + std::int64_t{std::max(query.ScienceDemand, 0)} + 1;
}

// The model's research output for s scientists before its final rounding,
// s given as a real holding a whole number, where every divisor is positive
// (see LibraryFactorPositive).
inline Extended UnroundedOutput(std::int32_t libraries, Extended universityFactor, Extended s) {
  ProvenExactKernel k;
  return model::ResearchOutputBeforeRounding(k, s, Extended(libraries), universityFactor);
}

// Whether an output rounds (to nearest, halves to even) to at least the
// demand, decided without rounding: so for outputs far beyond any count too.
// Above demand − ½ it does; at exactly demand − ½ only an even demand is the
// neighbour it rounds to.
class ReachesDemand {
 public:
  explicit ReachesDemand(std::int32_t demand)
      : half_(Extended(demand) - Extended(0.5)), evenDemand_(demand % 2 == 0) {}
  bool operator()(Extended output) const {
    return output > half_ || (output == half_ && evenDemand_);
  }

 private:
  Extended half_;
  bool evenDemand_;
};

}  // namespace quorvel
