#pragma once
// The search a run makes when the houses and economic buildings are preset:
// the population, scientists and libraries follow from the presets, and
// only the split of the free acres between ley lines and universities is
// searched, one acre at a time, in one pass.

#include <optional>

#include "optimiser_inputs.h"
#include "optimiser_result.h"
#include "run_observer.h"

namespace quorvel {

// Reads everything but the mage power factor before the first candidate, and
// that factor for every candidate. Hands over no progress. Returns the best
// split at level 0, the zeros of "no result" when the presets describe no gub
// or nothing has power, and nothing when the observer stopped it.
template <class Source>
std::optional<RunOutcome> PresetHousesSearch(const Source& settings, RunObserver& observer);

extern template std::optional<RunOutcome> PresetHousesSearch<OptimiserInputs>(
    const OptimiserInputs&, RunObserver&);
extern template std::optional<RunOutcome> PresetHousesSearch<FixedOptimiserInputs>(
    const FixedOptimiserInputs&, RunObserver&);

}  // namespace quorvel
