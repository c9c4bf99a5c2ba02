#pragma once
// The orders a comparison's rows are shown and saved in: by power for its
// table, the command line's text, the window's and the web page's alike, so
// that the best choice stands at the top; by variant for its CSV, whatever
// order the rows came in.

#include <vector>

#include "comparison_row.h"

namespace quorvel {

// The rows by power, the greatest first; rows of the same power, and every
// row without a mix (whose power is the 0 of no result), keep the order
// they are given in, the variants' order.
std::vector<const ComparisonRow*> ComparisonRowsByPower(const std::vector<ComparisonRow>& rows);

// The rows by their place in the list of variants, the player's own first.
std::vector<const ComparisonRow*> ComparisonRowsByVariant(const std::vector<ComparisonRow>& rows);

}  // namespace quorvel
