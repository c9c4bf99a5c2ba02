/*
 * Runs the shared full-run body on the optimiser under its own, unrenamed namespace.
 */
#include "full_run_body.h"

namespace quorvel_bench {

FullRunFigures OwnFullRun(std::int32_t acres, Count count) {
  return RunWithThisOptimiser(acres, count);
}

const char* OwnArithmetic() { return quorvel::kExtendedArithmeticName; }

}  // namespace quorvel_bench
