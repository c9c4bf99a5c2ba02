#pragma once
// A build plan as the command line prints it (--sweep with the gub's own
// buildings): a CSV header and a row per step (formats/build_plan_rows.h),
// or one JSON object per line (formats/result_json.h), each written whole as
// soon as its step is made.

#include <cstdint>
#include <ostream>
#include <vector>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"
#include "services/build_plan.h"

namespace quorvel::cli {

struct BuildPlanPrinted {
  bool Written = false;  // every row went out; false when out failed and the plan stopped
  std::int64_t Steps = 0;
  std::int64_t StepsWithoutMix = 0;
  std::vector<std::int32_t> FirstLandsWithoutMix;  // the first few, in land order
};

// With showProgress, a progress line on err is rewritten as steps are made,
// and ended before it returns. A failed run is thrown.
BuildPlanPrinted PrintBuildPlan(const CliOptions& options, bool showProgress, Output& out,
                                std::ostream& err, const SingleRun& run);

}  // namespace quorvel::cli
