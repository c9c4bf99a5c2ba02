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
};

enum class Count { Fast, Literal };

// The default settings on the given land ("Gin", every facility).
FullRunFigures OwnFullRun(std::int32_t acres, Count count);
const char* OwnArithmetic();  // "x87" or "software"

// The same with the software extended type; only in a build whose own
// arithmetic is the x87 unit (QUORVEL_BENCH_WITH_SOFTWARE).
FullRunFigures SoftwareFullRun(std::int32_t acres, Count count);
const char* SoftwareArithmetic();

}  // namespace quorvel_bench
