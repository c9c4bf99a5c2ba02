#pragma once
// A build plan on a thread of its own, for the growth planner with the
// player's buildings (rows_thread.h): its rows, one per step in land order,
// each what a table keeps of the step, and its progress in steps collect
// until the window looks; the window asks it to stop through a flag the
// plan reads after every step. The steps depend on each other, so the plan
// runs on this one thread (services/build_plan.h). Plain C++ without Qt, so
// that the threading tests can run it under ThreadSanitizer.

#include "optimiser/evaluation_model.h"
#include "optimiser/optimiser_inputs.h"
#include "rows_thread.h"
#include "services/build_plan_row.h"
#include "services/growth_plan.h"

namespace quorvel {

inline constexpr const char* kBuildPlanThreadName = "quorvel-build";

class BuildPlanThread final : public RowsThread<BuildPlanRow> {
 public:
  // Starts the plan over the range at once, the player's mix `own` on its
  // first land; of the options only the run is read (empty: RunOptimiser).
  // Throws std::system_error when the system has no thread to give, and
  // std::invalid_argument for a step below 1.
  BuildPlanThread(const OptimiserSettings& settings, const BuildingMix& own, const LandRange& range,
                  const OrderedRunsOptions& options = {});
};

}  // namespace quorvel
