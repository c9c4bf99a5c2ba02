#pragma once
// What to build next as text: the "from" and "to" mixes with the result
// panel's captions and the signed difference under them, or one JSON object.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "optimiser/research_mode.h"
#include "services/build_difference.h"

namespace quorvel::cli {

std::string GrowthStepText(const GrowthStep& step, ResearchMode scienceMode,
                           std::string_view decimalSeparator);

// {"from": {...}, "to": {...}, "build": {"ley_lines": .., ..., "power": ..}},
// the mixes with the keys of a single run's JSON. "build" is null when
// either end found no mix: a difference taken from the zeros of no result
// would pass for advice.
nlohmann::ordered_json GrowthStepJson(const GrowthStep& step);

}  // namespace quorvel::cli
