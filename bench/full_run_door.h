#pragma once
// A full coarse-to-fine run behind a door of plain types, so that one
// benchmark program can time the optimiser built with the build's own
// extended arithmetic and, where that is the x87 unit, a second copy built
// with the software type (see CMakeLists.txt). The names here are outside
// the optimiser's namespace on purpose: the second copy renames that one.

#include <cstdint>

namespace quorvel_bench {

struct FullRunFigures {
  std::int32_t Power = 0;
  std::int32_t Candidates = 0;
  std::int64_t Exact = 0;      // candidates evaluated in extended precision
  std::int64_t Recorded = 0;   // of them, recorded as the best of a level
  std::int64_t Undecided = 0;  // of them, left by the filter for want of a decision
};

// How the run evaluates its candidates (the optimiser's EvaluationMethod).
enum class Method { Filtered, Exact, Literal };

// The default settings on the given land ("Gin", every facility), or the
// settings of a race by its place in the race table.
FullRunFigures OwnFullRun(std::int32_t acres, Method method, int race = 0);
const char* OwnArithmetic();  // "x87" or "software"

// The same with the software extended type; only in a build whose own
// arithmetic is the x87 unit (QUORVEL_BENCH_WITH_SOFTWARE).
FullRunFigures SoftwareFullRun(std::int32_t acres, Method method, int race = 0);
const char* SoftwareArithmetic();

}  // namespace quorvel_bench
