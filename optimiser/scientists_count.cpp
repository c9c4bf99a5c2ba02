#include "scientists_count.h"

#include <algorithm>
#include <cmath>

#include "evaluation_model.h"

namespace quorvel {
namespace {

// The literal count stops after this many steps. With libraries not negative
// and a university factor of at least 2, every scientist adds about three
// points, so a count that reaches the demand needs far fewer steps.
std::int64_t StepLimit(const ScientistsCountQuery& query) {
  return std::int64_t{std::max(query.ScienceDemand, 0)} + 1;
}

// The model's output for s scientists before its final rounding, and whether
// that rounds to at least the demand. Comparing the rounded real keeps the
// test free of 32-bit conversions for counts far beyond the answer.
bool Reaches(const ScientistsCountQuery& query, std::int64_t scientists) {
  const Extended s = static_cast<Extended>(scientists);
  const Extended l = static_cast<Extended>(query.Libraries);
  const Extended libraryFactor = l / (((s * kServedShare) + l) + 99.0L) + 1.0L;
  const Extended output = (libraryFactor * (s * kOutputPerPerson)) * query.UniversityFactor;
  return __builtin_rintl(output) >= static_cast<Extended>(query.ScienceDemand);
}

// Solves s * (1 + L / (0.08 s + L + 99)) * 1.49 * Uf = demand for s: the
// output without its roundings. Only a starting point for the exact search.
std::int64_t ClosedFormGuess(const ScientistsCountQuery& query) {
  const Extended a = kServedShare;
  const Extended b = static_cast<Extended>(query.Libraries) + 99.0L;
  const Extended target =
      static_cast<Extended>(query.ScienceDemand) / (kOutputPerPerson * query.UniversityFactor);
  const Extended linear = b + static_cast<Extended>(query.Libraries) - a * target;
  const Extended root =
      (-linear + std::sqrt(linear * linear + 4.0L * a * target * b)) / (2.0L * a);
  if (!std::isfinite(root) || root < 0.0L) return 0;
  return static_cast<std::int64_t>(std::min(root, 4.0e9L));
}

// S * Lf(S) = S + L * S / (0.08 S + L + 99) grows with S at a rate of at
// least (2L + 99) / (L + 99) for S >= 0, which is positive for every library
// count above -49.5; times a positive university factor, the output grows by
// a share of itself far above the few units in the last place of its
// roundings, so the computed output grows with every scientist too.
bool LibraryFactorPositive(const ScientistsCountQuery& query) {
  return query.Libraries > -50 && query.Start >= 0 && std::isfinite(query.UniversityFactor);
}

bool OutputProvablyIncreasing(const ScientistsCountQuery& query) {
  return LibraryFactorPositive(query) && query.UniversityFactor > 0.0L;
}

// There the library factor is positive, so a university factor of 0 or below
// keeps every output at 0 or below: a positive demand is never reached.
bool OutputNeverPositive(const ScientistsCountQuery& query) {
  return LibraryFactorPositive(query) && query.UniversityFactor <= 0.0L;
}

}  // namespace

std::int32_t ScientistsStart(std::int32_t acres, bool research) {
  return Round(static_cast<Extended>(acres) * (research ? kResearchStartShare : kOneTenth));
}

ScientistsCount LiteralScientistsCount(const ScientistsCountQuery& query) {
  ScientistsCount result;
  std::int64_t count = query.Start;
  const std::int64_t limit = query.Start + StepLimit(query);
  while (true) {
    ++count;
    if (count > limit) throw ArithmeticError("scientists count does not reach the demand");
    result.ScientistCount = CheckedInt32(count);
    result.ScienceOutput =
        ScienceOutputFormula(result.ScientistCount, query.Libraries, query.UniversityFactor);
    if (result.ScienceOutput >= query.ScienceDemand) {
      result.ScientistsNeeded = result.ScientistCount;
      return result;
    }
  }
}

ScientistsCount FastScientistsCount(const ScientistsCountQuery& query) {
  if (OutputNeverPositive(query) && query.ScienceDemand > 0) {
    throw ArithmeticError("scientists count does not reach the demand");
  }
  if (!OutputProvablyIncreasing(query)) return LiteralScientistsCount(query);

  // The answer is the smallest count in (Start, limit] that reaches the
  // demand; "reaches" is monotone here, so gallop out from the guess to a
  // bracket (below, above] and halve it.
  const std::int64_t limit = query.Start + StepLimit(query);
  std::int64_t below = query.Start;  // known not to be the answer
  std::int64_t above = 0;            // known to reach the demand
  const std::int64_t first = std::clamp<std::int64_t>(ClosedFormGuess(query), below + 1, limit);
  if (Reaches(query, first)) {
    above = first;
    for (std::int64_t step = 1; above - step > below; step *= 2) {
      if (!Reaches(query, above - step)) {
        below = above - step;
        break;
      }
      above -= step;
    }
  } else {
    below = first;
    for (std::int64_t step = 1;; step *= 2) {
      if (below >= limit) throw ArithmeticError("scientists count does not reach the demand");
      const std::int64_t next = std::min(below + step, limit);
      if (Reaches(query, next)) {
        above = next;
        break;
      }
      below = next;
    }
  }
  while (above - below > 1) {
    const std::int64_t middle = below + (above - below) / 2;
    (Reaches(query, middle) ? above : below) = middle;
  }

  ScientistsCount result;
  result.ScientistCount = CheckedInt32(above);
  result.ScientistsNeeded = result.ScientistCount;
  result.ScienceOutput =
      ScienceOutputFormula(result.ScientistCount, query.Libraries, query.UniversityFactor);
  return result;
}

}  // namespace quorvel
