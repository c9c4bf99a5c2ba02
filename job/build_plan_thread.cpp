#include "build_plan_thread.h"

#include "services/build_plan.h"

namespace quorvel {
namespace {

// The plan's steps handed over as rows, with the progress after each.
class StepsHandedOver final : public BuildPlanObserver {
 public:
  StepsHandedOver(RowsObserver<BuildPlanRow>& handOver, std::int64_t total)
      : handOver_(handOver), total_(total) {}

  void OnStep(const BuildPlanStep& step) override {
    handOver_.OnRow(BuildPlanRowOf(step));
    handOver_.OnProgress(++done_, total_);
  }
  bool StopRequested() override { return handOver_.StopRequested(); }

 private:
  RowsObserver<BuildPlanRow>& handOver_;
  std::int64_t total_;
  std::int64_t done_ = 0;
};

}  // namespace

BuildPlanThread::BuildPlanThread(const OptimiserSettings& settings, const BuildingMix& own,
                                 const LandRange& range, const OrderedRunsOptions& options) {
  // Counted here, as a growth plan's range is: a step below 1 throws to the
  // caller.
  const std::int64_t steps = range.Count();
  const SingleRun run = options.Run ? options.Run : OptimiserRun();
  Start(kBuildPlanThreadName, steps,
        [settings, own, range, steps, run](RowsObserver<BuildPlanRow>& handOver) {
          StepsHandedOver handedOver(handOver, steps);
          return RunBuildPlan(settings, own, range, handedOver, run) == BuildPlanEnd::Finished
                     ? OrderedRunsEnd::Finished
                     : OrderedRunsEnd::Cancelled;
        });
}

}  // namespace quorvel
