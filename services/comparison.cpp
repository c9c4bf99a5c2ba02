#include "comparison.h"

#include <stdexcept>

namespace quorvel {
namespace {

// The list's rows as the comparison's: each with its variant's settings and
// its change against the first row, which is the player's own and so always
// handed over before any other.
class RowsAgainstOwn final : public OrderedRunsObserver {
 public:
  RowsAgainstOwn(const std::vector<GubSettings>& variants, ComparisonObserver& observer)
      : variants_(variants), observer_(observer) {}

  void OnRow(std::int64_t index, const RunOutcome& outcome) override {
    const auto variant = static_cast<std::size_t>(index);
    if (variant == 0) own_ = outcome;
    observer_.OnRow(MakeComparisonRow(variant, variants_[variant], outcome, own_));
  }
  void OnProgress(std::int64_t runsDone, std::int64_t runsTotal) override {
    observer_.OnProgress(runsDone, runsTotal);
  }
  bool StopRequested() override { return observer_.StopRequested(); }

 private:
  const std::vector<GubSettings>& variants_;
  ComparisonObserver& observer_;
  RunOutcome own_;
};

class CollectedRows final : public ComparisonObserver {
 public:
  void OnRow(const ComparisonRow& row) override { rows.push_back(row); }
  std::vector<ComparisonRow> rows;
};

}  // namespace

ComparisonEnd RunComparison(const std::vector<GubSettings>& variants, ComparisonObserver& observer,
                            const ComparisonOptions& options) {
  if (variants.empty()) {
    throw std::invalid_argument("a comparison needs the player's own settings as its first row");
  }
  // Made once here: the workers only read them.
  std::vector<OptimiserSettings> runs;
  runs.reserve(variants.size());
  for (const GubSettings& variant : variants) runs.push_back(ForRun(variant));
  const RowSettings settingsOf = [&runs](std::int64_t index) {
    return runs[static_cast<std::size_t>(index)];
  };
  RowsAgainstOwn rows(variants, observer);
  return RunInOrder(static_cast<std::int64_t>(runs.size()), settingsOf, rows, options);
}

ComparisonEnd RunComparison(const GubSettings& own, ComparisonKind kind,
                            ComparisonObserver& observer, const ComparisonOptions& options) {
  return RunComparison(ComparisonVariants(own, kind), observer, options);
}

std::vector<ComparisonRow> CompareSettings(const GubSettings& own, ComparisonKind kind,
                                           const ComparisonOptions& options) {
  CollectedRows collected;
  if (RunComparison(own, kind, collected, options) != ComparisonEnd::Finished) {
    throw std::logic_error("a comparison nobody stopped ended before its last row");
  }
  return std::move(collected.rows);
}

}  // namespace quorvel
