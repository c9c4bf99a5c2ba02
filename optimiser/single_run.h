#pragma once
// One run as plans and front ends call it: settings in, outcome out. The
// program passes RunOptimiser; tests pass runs that count, wait or fail.

#include <functional>

#include "optimiser_inputs.h"
#include "optimiser_result.h"
#include "run_optimiser.h"

namespace quorvel {

using SingleRun = std::function<RunOutcome(const OptimiserSettings&)>;

// RunOptimiser with the fast scientists count, as a SingleRun.
inline SingleRun OptimiserRun() {
  return [](const OptimiserSettings& settings) { return RunOptimiser(settings); };
}

}  // namespace quorvel
