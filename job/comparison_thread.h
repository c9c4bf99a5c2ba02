#pragma once
// A comparison on a thread of its own, for the comparison window
// (rows_thread.h): its rows, one per variant of the player's settings in the
// variants' order, the player's own first, and its progress collect until
// the window looks; the window asks it to stop through a flag the
// comparison reads after every row and at least every progress interval.
// Plain C++ without Qt, so that the threading tests can run it under
// ThreadSanitizer.

#include <vector>

#include "optimiser/gub_settings.h"
#include "rows_thread.h"
#include "services/comparison.h"
#include "services/comparison_row.h"
#include "services/comparison_variants.h"

namespace quorvel {

// The name of the comparison's thread and of its workers, which inherit it
// (at most 15 characters, as Linux keeps them).
inline constexpr const char* kComparisonThreadName = "quorvel-compare";

class ComparisonThread final : public RowsThread<ComparisonRow> {
 public:
  // Starts the comparison of the player's settings with the variants of the
  // kind at once; the list is made here, so its length is the delivery's
  // total from the start. Throws std::system_error when the system has no
  // thread to give.
  ComparisonThread(const GubSettings& own, ComparisonKind kind,
                   const OrderedRunsOptions& options = {});

  // The player's settings and their variants, in the rows' order.
  const std::vector<GubSettings>& Variants() const { return variants_; }

 private:
  const std::vector<GubSettings> variants_;  // the thread runs a copy of its own
};

}  // namespace quorvel
