#pragma once
// A list of runs on worker threads, handed over in the list's order: row i
// runs the settings the caller gives for i, and the caller gets each row on
// its own thread as soon as it and every row before it are done, in memory
// bounded by a small reorder window however long the list. The growth plan
// is such a list (one land size a row), and so is a comparison (one variant
// of the player's settings a row): both run with these options and end in
// one of these ways, whoever calls them.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/single_run.h"
#include "rows_observer.h"

namespace quorvel {

// The settings of row `index` (0 <= index < the list's count). Called on the
// workers, several at once: it must only read what does not change while
// the list runs.
using RowSettings = std::function<OptimiserSettings(std::int64_t index)>;

// How a list runs: its threads, its reorder window (in rows), how often it
// tells its progress, and the run of one row.
struct OrderedRunsOptions {
  unsigned Threads = 0;  // 0: one per core
  std::size_t ReorderWindow =
      0;  // rows ahead of the next one handed over; 0: kRowsAheadPerThread each
  std::chrono::milliseconds ProgressInterval{50};
  SingleRun Run;  // empty: RunOptimiser
};

// Enough rows ahead that a slow row does not leave the other threads idle,
// few enough that the rows waiting take a few kilobytes each.
inline constexpr std::size_t kRowsAheadPerThread = 8;

enum class OrderedRunsEnd { Finished, Cancelled };

// Runs the rows 0..count-1, the observer getting row i as its i-th, to the
// end or until the observer asks to stop;
// either way every worker has ended when it returns. A run's exception (or
// one of settingsOf) stops the list and is rethrown here, as is an exception
// from the observer. No more threads start than there are rows.
OrderedRunsEnd RunInOrder(std::int64_t count, const RowSettings& settingsOf,
                          RowsObserver<RunOutcome>& observer,
                          const OrderedRunsOptions& options = {});

}  // namespace quorvel
