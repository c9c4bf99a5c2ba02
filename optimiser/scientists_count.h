#pragma once
// The scientists count: the smallest scientist count above the start value
// whose research output reaches the demand.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "arithmetic/double_pair.h"
#include "arithmetic/extended_arithmetic.h"
#include "evaluation_model.h"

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

// Round(A * 0.1), or Round(A * 0.25) when the gub must produce research.
std::int32_t ScientistsStart(std::int32_t acres, bool research);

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

// Where the scientists count most likely ends: the root of the output's
// closed form. Solving s × (1 + L ÷ (0.08 s + L + 99)) × 1.49 × Uf = D − ½
// for s gives the quadratic 0.08 s² + (2L + 99 − 0.08 c) s − c (L + 99) = 0
// with c = (D − ½) ÷ (1.49 Uf); written with w = 1.49 (U + 2 den) and
// t = (D − ½) den, so that c = t ÷ w, its root is
//   s = (√(b² + 0.32 w t (L + 99)) − b) × 6.25 ÷ w,  b = w (2L + 99) − 0.08 t.
// Only a guess (its own roundings are not bounded): whoever uses it checks
// it against the model's output. For one candidate or two side by side.
template <class Real>
Real ScientistsGuessFromTerms(Real libraries, Real demandTimesDen, Real universityNumerator) {
  const Real w = 1.49 * universityNumerator;
  const Real b = w * (2.0 * libraries + 99.0) - 0.08 * demandTimesDen;
  const Real root =
      (Sqrt(b * b + (0.32 * w) * demandTimesDen * (libraries + 99.0)) - b) * (6.25 / w);
  return NearestWhole(root + 0.5);
}

// The same from the population: the guess of the exact count.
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
// s given as a real holding a whole number.
inline Extended UnroundedOutput(std::int32_t libraries, Extended universityFactor, Extended s) {
  const Extended l = Widen(libraries);
  const Extended libraryFactor = l / (((s * kServedShare) + l) + kFactorDamping) + Extended(1);
  return (libraryFactor * (s * kOutputPerPerson)) * universityFactor;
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
