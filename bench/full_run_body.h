#pragma once
// The one full run both doors of full_run_door.h open onto: included by
// own_full_run.cpp and by software_full_run.cpp, the second compiled with
// the optimiser's namespace renamed.

#include "full_run_door.h"
#include "optimiser/run_optimiser.h"

namespace quorvel_bench {
// Each door's own copy (internal linkage): the two doors' optimisers differ
// although this text is the same.
namespace {

FullRunFigures RunWithThisOptimiser(std::int32_t acres, Count count) {
  quorvel::OptimiserSettings settings;
  settings.Acres = acres;
  const quorvel::FixedOptimiserInputs inputs(settings);
  const quorvel::RunOutcome outcome = quorvel::RunSynchronously(
      inputs, count == Count::Fast ? quorvel::ScientistsCountMethod::Fast
                                   : quorvel::ScientistsCountMethod::Literal);
  return {outcome.Result.BestPower, outcome.EvaluationsDone};
}

}  // namespace
}  // namespace quorvel_bench
