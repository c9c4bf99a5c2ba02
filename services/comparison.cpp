/*
 * Runs a list of settings in order and turns each outcome into a row measured against the first.
 * The settings for the runs are prepared up front; RunInOrder then passes its outcomes through an
 * adapter, which makes the rows for the caller's observer. CompareSettings collects those rows
 * into a vector.
 */
#include "comparison.h"

#include <stdexcept>

namespace quorvel {
namespace {

// The list's rows as the comparison's: each with its variant's settings and
// its change against the first row, which is the player's own and so always
// handed over before any other.
RowsMadeInto<RunOutcome, ComparisonRow>::Maker AgainstOwn(
    const std::vector<GubSettings>& variants) {
  // The lambda counts its own calls and keeps the first outcome, so it must be called once per
  // row, from row 0 and in list order; a skipped or repeated call would pair outcomes with the
  // wrong settings. It holds the list by reference, so the list must outlive it.
  return
      [&variants, variant = std::size_t{0}, own = RunOutcome()](const RunOutcome& outcome) mutable {
        if (variant == 0) own = outcome;
        ComparisonRow row = MakeComparisonRow(variant, variants[variant], outcome, own);
        ++variant;
        return row;
      };
}

class CollectedRows final : public RowsObserver<ComparisonRow> {
 public:
  void OnRow(const ComparisonRow& row) override { rows.push_back(row); }
  std::vector<ComparisonRow> rows;
};

}  // namespace

OrderedRunsEnd RunComparison(const std::vector<GubSettings>& variants,
                             RowsObserver<ComparisonRow>& observer,
                             const OrderedRunsOptions& options) {
  if (variants.empty()) {
    throw std::invalid_argument("a comparison needs the player's own settings as its first row");
  }
  // Made once here: the workers only read them.
  std::vector<OptimiserSettings> runs;
  runs.reserve(variants.size());
  for (const GubSettings& variant : variants) runs.push_back(ForRun(variant));
  // Refers to the local list above, which stays in place until RunInOrder has returned and its
  // workers have ended.
  const RowSettings settingsOf = [&runs](std::int64_t index) {
    return runs[static_cast<std::size_t>(index)];
  };
  RowsMadeInto<RunOutcome, ComparisonRow> rows(observer, AgainstOwn(variants));
  return RunInOrder(static_cast<std::int64_t>(runs.size()), settingsOf, rows, options);
}

OrderedRunsEnd RunComparison(const GubSettings& own, ComparisonKind kind,
                             RowsObserver<ComparisonRow>& observer,
                             const OrderedRunsOptions& options) {
  return RunComparison(ComparisonVariants(own, kind), observer, options);
}

std::vector<ComparisonRow> CompareSettings(const GubSettings& own, ComparisonKind kind,
                                           const OrderedRunsOptions& options) {
  CollectedRows collected;
  // Any other end could leave rows missing, so a partial list is not returned.
  if (RunComparison(own, kind, collected, options) != OrderedRunsEnd::Finished) {
    throw std::logic_error("a comparison nobody stopped ended before its last row");
  }
  return std::move(collected.rows);
}

}  // namespace quorvel
