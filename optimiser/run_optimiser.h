#pragma once
// One run over settings that do not change while it runs: the entry point for
// the command line, sweeps, plans, benchmarks and tests.

#include "evaluation_model.h"
#include "optimiser_inputs.h"
#include "optimiser_result.h"

namespace quorvel {

RunOutcome RunOptimiser(const OptimiserSettings& settings,
                        ScientistsCountMethod method = ScientistsCountMethod::Fast);

}  // namespace quorvel
