#include "run_optimiser.h"

#include "tvlakno.h"

namespace quorvel {

RunOutcome RunOptimiser(const OptimiserSettings& settings, ScientistsCountMethod method) {
  return RunSynchronously(FixedOptimiserInputs(settings), method);
}

}  // namespace quorvel
