#pragma once
// A build plan as the command line prints it (--sweep with the gub's own
// buildings): a CSV header and a row per step (formats/build_plan_rows.h),
// or one JSON object per line (formats/result_json.h), each written whole as
// soon as its step is made.

#include <ostream>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"
#include "rows_printed.h"
#include "services/build_plan.h"

namespace quorvel::cli {

// With showProgress, a progress line on err is rewritten as steps are made,
// and ended before it returns. A failed run is thrown.
RowsPrinted PrintBuildPlan(const CliOptions& options, bool showProgress, Output& out,
                           std::ostream& err, const SingleRun& run);

}  // namespace quorvel::cli
