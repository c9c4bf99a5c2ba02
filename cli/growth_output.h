#pragma once
// What to build next as text: the "from" and "to" mixes with the result
// panel's captions and the signed difference under them. Its JSON object
// comes from vocabulary/result_json.h.

#include <string>
#include <string_view>

#include "optimiser/build_difference.h"

namespace quorvel::cli {

std::string GrowthStepText(const GrowthStep& step, ResearchMode scienceMode,
                           std::string_view decimalSeparator);

}  // namespace quorvel::cli
