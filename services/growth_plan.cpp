#include "growth_plan.h"

#include <stdexcept>

namespace quorvel {

std::int64_t LandRange::Count() const {
  if (Step < 1) throw std::invalid_argument("a land range needs a step of at least 1");
  if (To < From) return 0;
  return (static_cast<std::int64_t>(To) - From) / Step + 1;
}

std::int32_t LandRange::At(std::int64_t index) const {
  return static_cast<std::int32_t>(From + index * Step);
}

namespace {

// The plan's observer as the list's: a row's index is its place in the
// range, which the plan's rows name by their land instead.
class PlanRows final : public OrderedRunsObserver {
 public:
  explicit PlanRows(PlanObserver& plan) : plan_(plan) {}

  void OnRow(std::int64_t /*index*/, const RunOutcome& outcome) override { plan_.OnRow(outcome); }
  void OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) override {
    plan_.OnProgress(sizesDone, sizesTotal);
  }
  bool StopRequested() override { return plan_.StopRequested(); }

 private:
  PlanObserver& plan_;
};

}  // namespace

PlanEnd RunGrowthPlan(const OptimiserSettings& settings, const LandRange& range,
                      PlanObserver& observer, const PlanOptions& options) {
  const std::int64_t sizes = range.Count();
  const RowSettings atSize = [&settings, &range](std::int64_t index) {
    OptimiserSettings atLand = settings;
    atLand.Acres = range.At(index);
    return atLand;
  };
  PlanRows rows(observer);
  return RunInOrder(sizes, atSize, rows, options);
}

}  // namespace quorvel
