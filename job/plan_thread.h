#pragma once
// A growth plan on a thread of its own, for the planner window
// (rows_thread.h): its rows, one per land size in land order, and its
// progress collect until the window looks; the window asks it to stop
// through a flag the plan reads after every row and at least every progress
// interval. Plain C++ without Qt, so that the threading tests can run it
// under ThreadSanitizer and the benchmark can time the window's path.

#include "optimiser/optimiser_inputs.h"
#include "rows_thread.h"
#include "services/growth_plan.h"
#include "services/result_row.h"

namespace quorvel {

// The name of the plan's thread and of its workers, which inherit it: how
// the system's tools and the tests tell them from other threads.
inline constexpr const char* kPlanThreadName = "quorvel-plan";

class PlanThread final : public RowsThread<ResultRow> {
 public:
  // Starts the plan at once. Throws std::system_error when the system has
  // no thread to give, and std::invalid_argument for a step below 1.
  PlanThread(const OptimiserSettings& settings, const LandRange& range,
             const OrderedRunsOptions& options = {});
};

}  // namespace quorvel
