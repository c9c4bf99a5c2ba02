#pragma once
// The gub's own mix as the command line prints it: how good it is against
// the best mix, and with --grow-to the best mix on the larger land that
// keeps every building, the best without that condition and what keeping
// costs. Text with the result panel's captions, or one JSON object.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "optimiser/research_mode.h"
#include "services/own_gub.h"

namespace quorvel::cli {

// A mix's figures under the keys of a single run's JSON without "level" and
// "evaluations", then "found".
nlohmann::ordered_json MixJson(const RunOutcome& mix);

// "Tvůj gub :" and the mix, "Nejlepší mix :" and the best, the share and
// the changes from the player's mix to the best. Both must have a mix.
std::string OwnStandingText(const OwnGubStanding& standing, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

// The best keeping every building with what to build, then the best without
// that condition and what keeping costs. Kept must have a mix.
std::string KeptGrowthText(const KeptGrowth& growth, ResearchMode scienceMode,
                           std::string_view decimalSeparator);

// {"own": mix, "best": mix, "share_percent": "97.3", "change": {...}}, and
// with a growth "kept": mix, "build": {...}, "target_best": mix,
// "keeping_cost": n. A share, a change, a build or a cost that there is
// none of (one of its mixes has no result) is null.
nlohmann::ordered_json OwnGubJson(const OwnGubStanding& standing,
                                  const std::optional<KeptGrowth>& growth);

}  // namespace quorvel::cli
