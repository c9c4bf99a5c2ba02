#pragma once
// One run per land size, on every core, printed in order of size as the
// growth plan hands the rows over.

#include <cstdint>
#include <ostream>
#include <vector>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"

namespace quorvel::cli {

// How a sweep ended.
struct SweepEnd {
  bool Written = false;  // every row went out; false when out failed and the sweep stopped
  std::int64_t Sizes = 0;
  std::int64_t SizesWithoutResult = 0;
  std::vector<std::int32_t> FirstLandsWithoutResult;  // the first few, in land order
};

// Writes a CSV header and one row per size (or one JSON object per line),
// each row whole and as soon as it is ready; a size whose run found no mix
// keeps its row, marked found false. With showProgress, a progress line on
// err is rewritten as sizes finish, and ended before RunSweep returns. A
// failed run is thrown.
SweepEnd RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
                  const SingleRun& run);

}  // namespace quorvel::cli
