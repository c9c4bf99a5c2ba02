#pragma once
// A comparison as the command line's text: a line naming the player's
// settings, then a table under Czech headings sorted by power, the greatest
// first (rows of the same power in the variants' order), the player's own row
// marked with "*".

#include <string>
#include <string_view>
#include <vector>

#include "services/comparison_row.h"

namespace quorvel::cli {

// rows in the variants' order, the player's own first; the percent written
// with decimalSeparator, as the result panel's ratio is.
std::string ComparisonTable(const std::vector<ComparisonRow>& rows,
                            std::string_view decimalSeparator);

}  // namespace quorvel::cli
