#pragma once
// One run per land size, on every core, printed in order of size as the
// growth plan hands the rows over.

#include <ostream>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"

namespace quorvel::cli {

// Writes a CSV header and one row per size (or one JSON object per line),
// each row whole and as soon as it is ready. With showProgress, a progress
// line on err is rewritten as sizes finish. False when out failed and the
// sweep stopped early; a failed run is thrown.
bool RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
              const SingleRun& run);

}  // namespace quorvel::cli
