#pragma once
// A comparison: the player's settings and their variants (comparison_variants.h),
// one exact run each, on every core, each row with its power's change against
// the player's own run. The rows come in the variants' order, the player's
// own first, on the caller's thread, as the growth plan's rows do, so a window
// can run one on a background thread and show rows and progress as they come.
// What a row is called (race=obr, without=kanaly,norak) is written in formats/:
// formats/comparison_rows.h.

#include <cstdint>
#include <vector>

#include "comparison_row.h"
#include "comparison_variants.h"
#include "optimiser/gub_settings.h"
#include "ordered_runs.h"

namespace quorvel {

// Runs every settings value of the list, the player's own first (as
// ComparisonVariants makes it), its rows in the list's order and its
// progress in runs, to the end or until the observer asks to stop; either
// way every worker has ended when it returns. A run's exception stops the
// comparison and is rethrown here, as is one of the observer. An empty list throws
// std::invalid_argument: without the player's own settings there is nothing to compare with.
OrderedRunsEnd RunComparison(const std::vector<GubSettings>& variants,
                             RowsObserver<ComparisonRow>& observer,
                             const OrderedRunsOptions& options = {});

// The same over ComparisonVariants(own, kind).
OrderedRunsEnd RunComparison(const GubSettings& own, ComparisonKind kind,
                             RowsObserver<ComparisonRow>& observer,
                             const OrderedRunsOptions& options = {});

// Every row of a comparison run to its end, in the variants' order.
std::vector<ComparisonRow> CompareSettings(const GubSettings& own, ComparisonKind kind,
                                           const OrderedRunsOptions& options = {});

}  // namespace quorvel
