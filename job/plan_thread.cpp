#include "plan_thread.h"

#include <exception>
#include <utility>

#include "platform/thread.h"

namespace quorvel {

PlanThread::PlanThread(const OptimiserSettings& settings, const LandRange& range,
                       const PlanOptions& options) {
  // Counted here rather than on the thread: a range the plan cannot take
  // (a step below 1) throws to the caller, whose mistake it is, instead of
  // ending as a plan that failed.
  pending_.SizesTotal = range.Count();
  thread_ = std::thread([this, settings, range, options] { Run(settings, range, options); });
}

PlanThread::~PlanThread() {
  RequestStop();
  Join();
}

void PlanThread::Join() {
  if (thread_.joinable()) thread_.join();
}

PlanDelivery PlanThread::Take() {
  PlanDelivery taken;
  std::lock_guard lock(mutex_);
  taken.Rows.swap(pending_.Rows);
  taken.SizesDone = pending_.SizesDone;
  taken.SizesTotal = pending_.SizesTotal;
  taken.State = pending_.State;
  taken.Failure = pending_.Failure;
  return taken;
}

void PlanThread::Run(const OptimiserSettings& settings, const LandRange& range,
                     const PlanOptions& options) {
  // At the lowest priority, as the window's own runs: the plan's workers,
  // started from this thread, inherit it, and the window keeps the
  // processor it needs to stay responsive on a machine the plan fills.
  platform::SetCallingThreadPriority(platform::TThreadPriority::tpLowest);
  platform::SetCallingThreadName(kPlanThreadName);
  // Every way the plan can end reaches the owner: a failed run is a failure
  // the window shows, never a plan that quietly stopped.
  try {
    const PlanEnd end = RunGrowthPlan(settings, range, *this, options);
    End(end == PlanEnd::Finished ? PlanState::Finished : PlanState::Cancelled, {});
  } catch (const std::exception& failure) {
    End(PlanState::Failed, failure.what());
  } catch (...) {
    End(PlanState::Failed, "an exception that is no std::exception");
  }
}

void PlanThread::End(PlanState state, std::string failure) {
  std::lock_guard lock(mutex_);
  pending_.State = state;
  pending_.Failure = std::move(failure);
}

void PlanThread::OnRow(const RunOutcome& outcome) {
  const ResultRow row = RowOf(outcome);
  std::lock_guard lock(mutex_);
  pending_.Rows.push_back(row);
}

void PlanThread::OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) {
  std::lock_guard lock(mutex_);
  pending_.SizesDone = sizesDone;
  pending_.SizesTotal = sizesTotal;
}

}  // namespace quorvel
