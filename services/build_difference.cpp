/*
 * Makes the runs at two lands for a growth step and writes signed differences.
 */
#include "build_difference.h"

namespace quorvel {
std::string SignedDifference(std::int64_t difference) {
  // to_string writes the minus itself, so only a positive number needs its sign added: 120 gives
  // "+120", 0 stays "0".
  std::string text(difference > 0 ? "+" : "");
  text += std::to_string(difference);
  return text;
}

GrowthStep WhatToBuildNext(const OptimiserSettings& settings, std::int32_t fromAcres,
                           std::int32_t toAcres, const SingleRun& run) {
  OptimiserSettings at = settings;
  at.Acres = fromAcres;
  return GrowthFrom(run(at), settings, toAcres, run);
}

GrowthStep GrowthFrom(const RunOutcome& from, const OptimiserSettings& settings,
                      std::int32_t toAcres, const SingleRun& run) {
  OptimiserSettings at = settings;
  at.Acres = toAcres;
  GrowthStep step;
  step.From = from;
  step.To = run(at);
  return step;
}

}  // namespace quorvel
