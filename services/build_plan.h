#pragma once
// A build plan: growing without razing, step after step. The first step is
// the player's own mix on the first land of a range; each later step is the
// best mix on its land that keeps every building of the step before
// (own_gub.h), so that "at 51,000 acres build this, at 52,000 this ..." can
// be followed without ever razing what the plan said to build. The steps
// depend on each other, so they are made one after the other, on the
// caller's thread, each handed over as soon as it is made.

#include <cstdint>
#include <optional>
#include <vector>

#include "build_difference.h"
#include "growth_plan.h"
#include "optimiser/evaluation_model.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/single_run.h"

namespace quorvel {

struct BuildPlanStep {
  // The step's mix: the player's at the first land, then the best keeping
  // the step before. The zeros of no result where there is none, and on
  // every step after one without a mix: there is nothing left to keep.
  RunOutcome Mix;
  // The best on the step's land without keeping anything: the normal
  // search's, or Mix where that has more power (own_gub.h).
  RunOutcome Best;
  // The step before to this one, whose figures say what this step builds,
  // per building and in power (formats/build_figures.h): the mix to itself
  // for the first step, none where this step or the one before has no mix.
  std::optional<GrowthStep> Build;
  // Best's power less Mix's; none where either has no mix.
  std::optional<std::int64_t> KeepingCost;
};

class BuildPlanObserver {
 public:
  virtual ~BuildPlanObserver() = default;

  // The next step, in land order.
  virtual void OnStep(const BuildPlanStep& step) = 0;

  // Asked after every step: true ends the plan there.
  virtual bool StopRequested() { return false; }
};

enum class BuildPlanEnd { Finished, Cancelled };

// The first step: the player's own mix on its land (acres), which builds
// nothing. settings.Acres is not read.
BuildPlanStep FirstBuildPlanStep(const OptimiserSettings& settings, const BuildingMix& own,
                                 std::int32_t acres, const SingleRun& run = OptimiserRun());

// The step to acres keeping the mix of the step before (its Mix): what a
// plan made in parts (the web page's blocks of steps) continues from.
// settings.Acres is not read.
BuildPlanStep NextBuildPlanStep(const OptimiserSettings& settings, const RunOutcome& before,
                                std::int32_t acres, const SingleRun& run = OptimiserRun());

// The plan over range, its first land range.From, where the player has
// `own`; settings.Acres is not read. A failed run is thrown.
BuildPlanEnd RunBuildPlan(const OptimiserSettings& settings, const BuildingMix& own,
                          const LandRange& range, BuildPlanObserver& observer,
                          const SingleRun& run = OptimiserRun());

// Every step of a plan run to its end.
std::vector<BuildPlanStep> MakeBuildPlan(const OptimiserSettings& settings, const BuildingMix& own,
                                         const LandRange& range,
                                         const SingleRun& run = OptimiserRun());

}  // namespace quorvel
