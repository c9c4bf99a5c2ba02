#pragma once
// What to build next, figure by figure, under the keys of the command line's
// --grow-to JSON and in its order: the command line and the web page's
// module both write their "build" object from this list.

#include <cstdint>
#include <vector>

#include "services/build_difference.h"

namespace quorvel {

struct BuildFigure {
  const char* Key;
  std::int64_t Value;
};

// "ley_lines", "universities", "libraries", "houses", "towers", "labs",
// "power": what the larger gub has more of (or, growing down, less).
std::vector<BuildFigure> BuildFigures(const BuildDifference& build);

}  // namespace quorvel
