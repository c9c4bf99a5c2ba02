#include "comparison_order.h"

#include <cstddef>
#include <utility>

namespace quorvel {
namespace {

using Before = bool (*)(const ComparisonRow&, const ComparisonRow&);

// A comparison has a few rows (15 at most): sorted by insertion, which keeps
// rows that `before` does not tell apart in the order given and is the
// least code in the web page's module, where every kilobyte is a player's
// download.
std::vector<const ComparisonRow*> Sorted(const std::vector<ComparisonRow>& rows, Before before) {
  std::vector<const ComparisonRow*> sorted;
  sorted.reserve(rows.size());
  for (const ComparisonRow& row : rows) {
    sorted.push_back(&row);
    for (std::size_t i = sorted.size() - 1; i > 0 && before(row, *sorted[i - 1]); --i) {
      std::swap(sorted[i], sorted[i - 1]);
    }
  }
  return sorted;
}

}  // namespace

std::vector<const ComparisonRow*> ComparisonRowsByPower(const std::vector<ComparisonRow>& rows) {
  return Sorted(rows, [](const ComparisonRow& a, const ComparisonRow& b) {
    return a.Outcome.Result.BestPower > b.Outcome.Result.BestPower;
  });
}

std::vector<const ComparisonRow*> ComparisonRowsByVariant(const std::vector<ComparisonRow>& rows) {
  return Sorted(
      rows, [](const ComparisonRow& a, const ComparisonRow& b) { return a.Variant < b.Variant; });
}

}  // namespace quorvel
