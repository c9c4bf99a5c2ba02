#pragma once
// One run per land size, on every core, printed in order of size as the
// growth plan hands the rows over.

#include <ostream>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"
#include "rows_printed.h"

namespace quorvel::cli {

// Writes a CSV header and one row per size (or one JSON object per line),
// each row whole and as soon as it is ready; a size whose run found no mix
// keeps its row, marked found false. With showProgress, a progress line on
// err is rewritten as sizes finish, and ended before RunSweep returns. A
// failed run is thrown.
RowsPrinted RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
                     const SingleRun& run);

}  // namespace quorvel::cli
