/*
 * Chooses between the two searches and wraps them for callers that want a plain blocking call.
 * Optimise first finds out whether the settings are of the fixed type, so that the search is
 * instantiated for that type, and passes on an empty result when the observer stops the run.
 * RunSynchronously and RunOptimiser build on it and always return an outcome or throw.
 */
#include "run_optimiser.h"

#include <stdexcept>

#include "coarse_to_fine_search.h"
#include "preset_houses_search.h"

namespace quorvel {
namespace {

template <class Source>
std::optional<RunOutcome> Run(const Source& settings, RunObserver& observer,
                              EvaluationMethod method) {
  // The evaluation method has no effect on the preset search.
  if (settings.UsePresetBuildings()) return PresetHousesSearch(settings, observer);
  return CoarseToFineSearch(settings, observer, method);
}

// Hands every percent to a function and never asks the run to stop.
class ProgressFunction : public RunObserver {
 public:
  explicit ProgressFunction(const std::function<void(std::int32_t)>& onProgress)
      : onProgress_(onProgress) {}
  void OnProgress(std::int32_t percent) override {
    // The default argument is an empty function, and calling one would throw.
    if (onProgress_) onProgress_(percent);
  }

 private:
  // Held by reference, so the function must outlive this observer.
  const std::function<void(std::int32_t)>& onProgress_;
};

}  // namespace

std::optional<RunOutcome> Optimise(const OptimiserInputs& settings, RunObserver& observer,
                                   EvaluationMethod method) {
  // Fixed settings are read thousands of times a run: without virtual calls
  // where the type allows it.
  if (const auto* fixed = dynamic_cast<const FixedOptimiserInputs*>(&settings)) {
    return Run(*fixed, observer, method);
  }
  return Run(settings, observer, method);
}

RunOutcome RunSynchronously(const OptimiserInputs& settings, EvaluationMethod method,
                            const std::function<void(std::int32_t)>& onProgress) {
  ProgressFunction observer(onProgress);
  const std::optional<RunOutcome> outcome = Optimise(settings, observer, method);
  // ProgressFunction keeps the default StopRequested, which returns false, so an empty outcome
  // here means a broken rule inside a search.
  if (!outcome) throw std::logic_error("a run that nobody asked to stop ended without a result");
  return *outcome;
}

RunOutcome RunOptimiser(const OptimiserSettings& settings, EvaluationMethod method) {
  return RunSynchronously(FixedOptimiserInputs(settings), method);
}

}  // namespace quorvel
