// Compiled with the optimiser's second copy: "quorvel" here means
// quorvel_soft, whose Extended is the software type.
#include "full_run_body.h"

namespace quorvel_bench {

FullRunFigures SoftwareFullRun(std::int32_t acres, Method method, int race) {
  return RunWithThisOptimiser(acres, method, race);
}

const char* SoftwareArithmetic() { return quorvel::kExtendedArithmeticName; }

}  // namespace quorvel_bench
