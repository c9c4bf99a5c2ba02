#include "scientists_count.h"

#include <algorithm>

#include "arithmetic/checked_arithmetic.h"
#include "bounded_kernel.h"
#include "evaluation_model.h"
#include "model_formulas.h"

namespace quorvel {
namespace {

// Where the library factor is positive, a university factor of 0 or below
// keeps every output at 0 or below: a positive demand is never reached.
bool OutputNeverPositive(const ScientistsCountQuery& query) {
  return LibraryFactorPositive(query) && query.UniversityFactor <= Extended(0);
}

// The search of the fast count: a bracket (below, above] of counts, below
// known not to reach the demand and above known to, with the output at
// above, narrowed until the two are neighbours.
class CountBracket {
 public:
  explicit CountBracket(const ScientistsCountQuery& query)
      : query_(query),
        reaches_(query.ScienceDemand),
        below_(query.Start),
        limit_(ScientistsCountLimit(query)) {}

  std::int64_t Above() const { return above_; }
  Extended AboveOutput() const { return aboveOutput_; }

  // Gallops from the guess, down or up, to a bracket around the answer.
  // False when no count up to the limit reaches the demand.
  bool GallopFrom(std::int64_t guess) {
    if (Reaches(guess)) {
      for (std::int64_t step = 1; above_ - step > below_; step *= 2) {
        if (!Reaches(above_ - step)) {
          below_ = above_ - step;
          break;
        }
      }
      return true;
    }
    below_ = guess;
    for (std::int64_t step = 1;; step *= 2) {
      if (below_ >= limit_) return false;  // the literal count would give up here too
      const std::int64_t next = std::min(below_ + step, limit_);
      if (Reaches(next)) return true;
      below_ = next;
    }
  }

  void Halve() {
    while (above_ - below_ > 1) {
      const std::int64_t middle = below_ + (above_ - below_) / 2;
      if (!Reaches(middle)) below_ = middle;
    }
  }

 private:
  // Moves above down to a count that reaches the demand.
  bool Reaches(std::int64_t count) {
    const Extended output =
        UnroundedOutput(query_.Libraries, query_.UniversityFactor, Extended(count));
    if (!reaches_(output)) return false;
    Reached(count, output);
    return true;
  }

  void Reached(std::int64_t count, Extended output) {
    above_ = count;
    aboveOutput_ = output;
  }

  const ScientistsCountQuery& query_;
  ReachesDemand reaches_;
  std::int64_t below_;
  std::int64_t above_ = 0;
  Extended aboveOutput_ = Extended(0);
  std::int64_t limit_;
};

// The first count the search tries: the guess of model_formulas.h on the
// university factor itself (a numerator of Uf over a denominator of 1),
// clamped to the counts the search may answer. Only a starting point for the
// exact search, so its own arithmetic need not follow the model's: it is
// worked out in double precision, the same with either extended type.
std::int64_t FirstGuess(const ScientistsCountQuery& query) {
  const DoubleKernel<double> k;
  double root = model::ScientistsGuess(k, static_cast<double>(query.Libraries),
                                       query.ScienceDemand - 0.5, ToDouble(query.UniversityFactor));
  if (!(root >= 0.0)) root = 0.0;  // also for a root that is not a number
  const auto last = static_cast<double>(ScientistsCountLimit(query));
  if (root > last) root = last;
  return std::max<std::int64_t>(static_cast<std::int64_t>(root), query.Start + 1);
}

}  // namespace

double ScientistsGuess(double people, std::int32_t universities, std::int32_t libraries,
                       std::int32_t demand) {
  const DoubleKernel<double> k;
  const Ratio<double> uf = model::UniversityFactor(k, people, static_cast<double>(universities));
  // No university factor to speak of: the exact count decides.
  if (!(uf.Num > 0.0)) return 0.0;
  return model::ScientistsGuess(k, static_cast<double>(libraries), (demand - 0.5) * uf.Den, uf.Num);
}

ScientistsCount LiteralScientistsCount(const ScientistsCountQuery& query) {
  ScientistsCount result;
  std::int64_t count = query.Start;
  const std::int64_t limit = ScientistsCountLimit(query);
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

std::optional<ScientistsCount> TryFastScientistsCount(const ScientistsCountQuery& query) {
  if (OutputNeverPositive(query) && query.ScienceDemand > 0) return std::nullopt;
  if (!FastCountIsExact(query)) {
    // Outside the domain where the fast count is exact, and never reached
    // by a search over sound settings.
    try {
      return LiteralScientistsCount(query);
    } catch (const ArithmeticError&) {
      return std::nullopt;
    }
  }

  // The answer is the smallest count in (Start, limit] that reaches the
  // demand, and "reaches" is monotone here.
  CountBracket bracket(query);
  const std::int64_t guess = FirstGuess(query);
  if (!bracket.GallopFrom(guess)) return std::nullopt;
  bracket.Halve();

  CheckedArithmetic checked;
  ScientistsCount result;
  result.ScientistCount = checked.Int32(bracket.Above());
  result.ScientistsNeeded = result.ScientistCount;
  result.ScienceOutput = checked.Round(bracket.AboveOutput());
  if (!checked.Defined()) return std::nullopt;
  return result;
}

ScientistsCount FastScientistsCount(const ScientistsCountQuery& query) {
  const std::optional<ScientistsCount> count = TryFastScientistsCount(query);
  if (!count) throw ArithmeticError("scientists count does not reach the demand");
  return *count;
}

}  // namespace quorvel
