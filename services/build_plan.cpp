/*
 * Makes a plan as a chain: the first step evaluates the player's own mix, and each later one grows
 * from the Mix of the step before, so no step can be made ahead of its predecessor. RunBuildPlan
 * hands each step to an observer before making the next; MakeBuildPlan is the same run with an
 * observer that collects.
 */
#include "build_plan.h"

#include "mix_evaluation.h"
#include "own_gub.h"

namespace quorvel {
namespace {

class PlanSteps final : public BuildPlanObserver {
 public:
  void OnStep(const BuildPlanStep& step) override { steps_.push_back(step); }
  std::vector<BuildPlanStep> Steps() && { return std::move(steps_); }

 private:
  std::vector<BuildPlanStep> steps_;
};

}  // namespace

BuildPlanStep FirstBuildPlanStep(const OptimiserSettings& settings, const BuildingMix& own,
                                 std::int32_t acres, const SingleRun& run) {
  OptimiserSettings atLand = settings;
  atLand.Acres = acres;
  BuildPlanStep step;
  step.Mix = MixOutcome(atLand, own);
  step.Best = run(atLand);
  // From here Best has at least Mix's power, so the KeepingCost below is never negative: 900 for
  // the player's mix against 1,000 found costs 100.
  if (step.Mix.Result.BestPower > step.Best.Result.BestPower) step.Best = step.Mix;
  if (step.Mix.HasResult()) {
    step.Build = GrowthStep{step.Mix, step.Mix};
    step.KeepingCost = std::int64_t{step.Best.Result.BestPower} - step.Mix.Result.BestPower;
  }
  return step;
}

BuildPlanStep NextBuildPlanStep(const OptimiserSettings& settings, const RunOutcome& before,
                                std::int32_t acres, const SingleRun& run) {
  const KeptGrowth growth = GrowFrom(settings, before, acres, run);
  return {growth.Kept, growth.Best, growth.Build, growth.KeepingCost};
}

BuildPlanEnd RunBuildPlan(const OptimiserSettings& settings, const BuildingMix& own,
                          const LandRange& range, BuildPlanObserver& observer,
                          const SingleRun& run) {
  const std::int64_t steps = range.Count();
  // An empty range ends before any run, and the observer hears nothing.
  if (steps == 0) return BuildPlanEnd::Finished;
  BuildPlanStep step = FirstBuildPlanStep(settings, own, range.From, run);
  for (std::int64_t i = 1;; ++i) {
    observer.OnStep(step);
    // The end is tested before the stop, so a stop asked for at the last step still counts as
    // Finished. With 3 lands, At is read for 1 and 2 only.
    if (i == steps) return BuildPlanEnd::Finished;
    if (observer.StopRequested()) return BuildPlanEnd::Cancelled;
    step = NextBuildPlanStep(settings, step.Mix, range.At(i), run);
  }
}

std::vector<BuildPlanStep> MakeBuildPlan(const OptimiserSettings& settings, const BuildingMix& own,
                                         const LandRange& range, const SingleRun& run) {
  PlanSteps steps;
  RunBuildPlan(settings, own, range, steps, run);
  return std::move(steps).Steps();
}

}  // namespace quorvel
