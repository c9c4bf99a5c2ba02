/*
 * Reduces a step's runs to rows, leaving Before empty without a Build.
 */
#include "build_plan_row.h"

namespace quorvel {

BuildPlanRow BuildPlanRowOf(const BuildPlanStep& step) {
  BuildPlanRow row{RowOf(step.Mix), std::nullopt, step.KeepingCost};
  if (step.Build) row.Before = RowOf(step.Build->From);
  return row;
}

}  // namespace quorvel
