#include "plan_thread.h"

namespace quorvel {

PlanThread::PlanThread(const OptimiserSettings& settings, const LandRange& range,
                       const OrderedRunsOptions& options) {
  // Counted here rather than on the thread: a range the plan cannot take
  // (a step below 1) throws to the caller, whose mistake it is, instead of
  // ending as a plan that failed.
  const std::int64_t sizes = range.Count();
  Start(kPlanThreadName, sizes, [settings, range, options](RowsObserver<ResultRow>& handOver) {
    // The window's table and chart take a row's figures, not the whole run.
    RowsMadeInto<RunOutcome, ResultRow> figures(handOver, &RowOf);
    return RunGrowthPlan(settings, range, figures, options);
  });
}

}  // namespace quorvel
