#include "plan_thread.h"

namespace quorvel {

PlanThread::PlanThread(const OptimiserSettings& settings, const LandRange& range,
                       const PlanOptions& options) {
  // Counted here rather than on the thread: a range the plan cannot take
  // (a step below 1) throws to the caller, whose mistake it is, instead of
  // ending as a plan that failed.
  const std::int64_t sizes = range.Count();
  Start(kPlanThreadName, sizes, [this, settings, range, options] {
    return RunGrowthPlan(settings, range, *this, options) == PlanEnd::Finished;
  });
}

PlanThread::~PlanThread() {
  RequestStop();
  Join();
}

void PlanThread::OnRow(const RunOutcome& outcome) { AddRow(RowOf(outcome)); }

void PlanThread::OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) {
  SetProgress(sizesDone, sizesTotal);
}

}  // namespace quorvel
