/*
 * Copies the plain settings through their shared base and derives the coefficients afresh, leaving
 * the player's own buildings behind.
 */
#include "gub_settings.h"

namespace quorvel {

OptimiserSettings ForRun(const GubSettings& settings) {
  OptimiserSettings run;
  static_cast<PlainSettings&>(run) = settings;
  run.Coefficients = AdjustedRaceCoefficients(settings.Race, settings.Facilities);
  return run;
}

}  // namespace quorvel
