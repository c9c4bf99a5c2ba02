#pragma once
// What to build next as text: the "from" and "to" mixes with the result
// panel's captions and the signed difference under them (its JSON:
// formats/result_json.h).

#include <string>
#include <string_view>

#include "optimiser/research_mode.h"
#include "services/build_difference.h"

namespace quorvel::cli {

// Per building what there is more of, then the power: "Siločáry : +120", a
// line each, as "Postav navíc" lists them.
std::string BuildLines(const GrowthStep& step);

std::string GrowthStepText(const GrowthStep& step, ResearchMode scienceMode,
                           std::string_view decimalSeparator);

}  // namespace quorvel::cli
