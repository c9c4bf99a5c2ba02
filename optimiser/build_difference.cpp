/*
 * Runs the caller's search at one or two land sizes and subtracts the first outcome's buildings
 * and power from the second's.
 */
#include "build_difference.h"

namespace quorvel {
namespace {

// Both sides are widened before subtracting, so the result cannot overflow: 2147483647 less -1
// gives 2147483648.
std::int64_t Less(std::int32_t to, std::int32_t from) {
  return static_cast<std::int64_t>(to) - static_cast<std::int64_t>(from);
}

}  // namespace

BuildDifference DifferenceBetween(const RunOutcome& from, const RunOutcome& to) {
  const OptimiserResult& a = from.Result;
  const OptimiserResult& b = to.Result;
  return {Less(to.LeyLines(), from.LeyLines()),   Less(to.Universities(), from.Universities()),
          Less(to.Libraries(), from.Libraries()), Less(b.BestHouses, a.BestHouses),
          Less(b.BestTowers, a.BestTowers),       Less(b.BestLabs, a.BestLabs),
          Less(b.BestPower, a.BestPower)};
}

// Zero stays a bare "0", and a negative number brings its own minus sign.
std::string SignedDifference(std::int64_t difference) {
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

// Runs the target size alone, reusing from; unless from had the same settings apart from the
// acres, the difference mixes in other changes.
GrowthStep GrowthFrom(const RunOutcome& from, const OptimiserSettings& settings,
                      std::int32_t toAcres, const SingleRun& run) {
  OptimiserSettings at = settings;
  at.Acres = toAcres;
  GrowthStep step;
  step.From = from;
  step.To = run(at);
  step.Build = DifferenceBetween(step.From, step.To);
  return step;
}

}  // namespace quorvel
