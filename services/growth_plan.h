#pragma once
// A growth plan: the best mix at every land size of a range, with the other
// settings of one run. The sizes run on worker threads; the caller gets each
// row in land order as soon as it and every smaller size are done, on its
// own thread, in memory bounded by a small reorder window however long the
// range: a list of runs in order (ordered_runs.h), one size a row. The
// command line's sweep is a plan printed row by row; a window can run one on
// a background thread and show rows and progress as they come.

#include <cstdint>

#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "ordered_runs.h"

namespace quorvel {

// Land sizes From, From + Step, ... up to To (To itself when a step lands on it).
struct LandRange {
  std::int32_t From = 0;
  std::int32_t To = 0;
  std::int32_t Step = 1;

  // 0 when To is below From; a Step below 1 throws std::invalid_argument.
  std::int64_t Count() const;
  std::int32_t At(std::int64_t index) const;
};

// Runs the plan to its end or until the observer asks to stop, its rows in
// land order and its progress in sizes; either way every worker has ended
// when it returns. A run's exception stops the plan and is rethrown here, as
// is an exception from the observer. A Step below 1 throws
// std::invalid_argument.
OrderedRunsEnd RunGrowthPlan(const OptimiserSettings& settings, const LandRange& range,
                             RowsObserver<RunOutcome>& observer,
                             const OrderedRunsOptions& options = {});

}  // namespace quorvel
