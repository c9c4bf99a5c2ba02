/*
 * Binds the shared run body to the optimiser in its own, unrenamed namespace.
 */
#include "full_run_body.h"

namespace quorvel_bench {

FullRunFigures OwnFullRun(std::int32_t acres, Method method, int race) {
  return RunWithThisOptimiser(acres, method, race);
}

const char* OwnArithmetic() { return quorvel::kExtendedArithmeticName; }

}  // namespace quorvel_bench
