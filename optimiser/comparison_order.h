#pragma once
// The order a comparison's table shows its rows in, the command line's text
// and the web page's table alike: the greatest power first, so that the
// best choice stands at the top.

#include <vector>

#include "comparison_row.h"

namespace quorvel {

// The rows by power, the greatest first; rows of the same power, and every
// row without a mix (whose power is the 0 of no result), keep the order
// they are given in, the variants' order.
std::vector<const ComparisonRow*> RowsByPower(const std::vector<ComparisonRow>& rows);

}  // namespace quorvel
