#pragma once
// The scientists count: the smallest scientist count above the start value
// whose research output reaches the demand.

#include <cstdint>

#include "extended_arithmetic.h"

namespace quorvel {

struct ScientistsCountQuery {
  std::int32_t Start = 0;  // never tested itself: the first count tried is Start + 1
  std::int32_t ScienceDemand = 0;
  std::int32_t Libraries = 0;
  Extended UniversityFactor = 2.0L;
};

struct ScientistsCount {
  std::int32_t ScientistCount = 0;    // the counter where the count stopped
  std::int32_t ScienceOutput = 0;     // output of the last count tried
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

}  // namespace quorvel
