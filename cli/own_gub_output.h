#pragma once
// The gub's own mix as the command line prints it: how good it is against
// the best mix, and with --grow-to the best mix on the larger land that
// keeps every building, the best without that condition and what keeping
// costs, as text with the result panel's captions (its JSON:
// formats/result_json.h).

#include <optional>
#include <string>
#include <string_view>

#include "optimiser/research_mode.h"
#include "services/own_gub.h"

namespace quorvel::cli {

// "Tvůj gub :" and the mix, "Nejlepší mix :" and the best, the share and
// the changes from the player's mix to the best. Both must have a mix.
std::string OwnStandingText(const OwnGubStanding& standing, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

// The best keeping every building with what to build, then the best without
// that condition and what keeping costs. Kept must have a mix.
std::string KeptGrowthText(const KeptGrowth& growth, ResearchMode scienceMode,
                           std::string_view decimalSeparator);

}  // namespace quorvel::cli
