/*
 * Turns a land range into a count and a land for each index, for RunInOrder to run.
 */
#include "growth_plan.h"

#include <stdexcept>

namespace quorvel {

std::int64_t LandRange::Count() const {
  if (Step < 1) throw std::invalid_argument("a land range needs a step of at least 1");
  if (To < From) return 0;
  // Widened first, as To less From may not fit 32 bits. From 1,000 to 2,500 by 1,000 gives 1 + 1 =
  // 2 lands: 1,000 and 2,000.
  return (static_cast<std::int64_t>(To) - From) / Step + 1;
}

std::int32_t LandRange::At(std::int64_t index) const {
  return static_cast<std::int32_t>(From + index * Step);
}

OrderedRunsEnd RunGrowthPlan(const OptimiserSettings& settings, const LandRange& range,
                             RowsObserver<RunOutcome>& observer,
                             const OrderedRunsOptions& options) {
  const std::int64_t sizes = range.Count();
  const RowSettings atSize = [&settings, &range](std::int64_t index) {
    OptimiserSettings atLand = settings;
    atLand.Acres = range.At(index);
    return atLand;
  };
  return RunInOrder(sizes, atSize, observer, options);
}

}  // namespace quorvel
