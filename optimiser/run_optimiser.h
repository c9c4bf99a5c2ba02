#pragma once
// One optimisation run as a plain function: it reads whether buildings are
// preset, makes one of the two searches, and returns the best mix. Whoever
// calls it owns the run: a thread of the window, the command line, a sweep,
// a benchmark, a fuzzer or a test.

#include <cstdint>
#include <functional>
#include <optional>

#include "evaluation_method.h"
#include "optimiser_inputs.h"
#include "optimiser_result.h"
#include "run_observer.h"

namespace quorvel {

// Reads the settings at the moments the run's contract lists and hands
// progress to the observer. Returns the best mix (the zeros of "no result"
// for settings that describe no gub or give no sound mix), or nothing when
// the observer stopped the run. Any other failure is raised to the caller.
std::optional<RunOutcome> Optimise(const OptimiserInputs& settings, RunObserver& observer,
                                   EvaluationMethod method = EvaluationMethod::Filtered);

// A run to its end on the calling thread, each whole percent handed to
// onProgress as the run reaches it.
RunOutcome RunSynchronously(const OptimiserInputs& settings,
                            EvaluationMethod method = EvaluationMethod::Filtered,
                            const std::function<void(std::int32_t)>& onProgress = {});

// A run over settings that do not change while it runs.
RunOutcome RunOptimiser(const OptimiserSettings& settings,
                        EvaluationMethod method = EvaluationMethod::Filtered);

}  // namespace quorvel
