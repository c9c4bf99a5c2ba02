/*
 * Sorts pointers into the caller's vector instead of copying rows, so the result holds only while
 * that vector lives and its elements stay in place.
 */
#include "comparison_order.h"

#include <algorithm>

namespace quorvel {

std::vector<const ComparisonRow*> RowsByPower(const std::vector<ComparisonRow>& rows) {
  std::vector<const ComparisonRow*> sorted;
  sorted.reserve(rows.size());
  for (const ComparisonRow& row : rows) sorted.push_back(&row);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ComparisonRow* a, const ComparisonRow* b) {
                     // Strictly greater, so that equal powers count as ties for the stable sort.
                     return a->Outcome.Result.BestPower > b->Outcome.Result.BestPower;
                   });
  return sorted;
}

}  // namespace quorvel
