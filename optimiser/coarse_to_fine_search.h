#pragma once
// The search a run makes when no buildings are preset: a coarse grid with a
// step of a hundredth of the land, then levels that divide the step by ten
// and search 21 grid points per building kind around the previous level's
// best mix, down to a step of 1.

#include <optional>

#include "evaluation_method.h"
#include "optimiser_inputs.h"
#include "optimiser_result.h"
#include "run_observer.h"

namespace quorvel {

// Reads its settings from the source at the moments the run's contract
// lists; hands progress to the observer. Returns the best mix of the last
// level, the zeros of "no result" when the settings describe no gub or no
// level records a sound mix, and nothing when the observer stopped it.
template <class Source>
std::optional<RunOutcome> CoarseToFineSearch(const Source& settings, RunObserver& observer,
                                             EvaluationMethod method);

extern template std::optional<RunOutcome> CoarseToFineSearch<OptimiserInputs>(
    const OptimiserInputs&, RunObserver&, EvaluationMethod);
extern template std::optional<RunOutcome> CoarseToFineSearch<FixedOptimiserInputs>(
    const FixedOptimiserInputs&, RunObserver&, EvaluationMethod);

}  // namespace quorvel
