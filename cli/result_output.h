#pragma once
// A run's result as text: the result panel's lines with their Czech
// captions, or one JSON object. A sweep's CSV rows come from
// optimiser/result_rows.h, which the window's planner shares.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "optimiser/optimiser_result.h"
#include "optimiser/research_mode.h"
#include "optimiser/result_rows.h"

namespace quorvel::cli {

// A figure's line of the result panel: "Siločáry : 2500\n".
std::string PanelLine(std::string_view name, std::string_view value);

// The power's line, which ends the panel's sentence: "sílu 369175 .\n".
std::string PowerLine(std::string_view power);

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

// The panel's figure lines without its heading, from "Mágové :" to the ratio.
std::string ResultPanelFigures(const RunOutcome& outcome, ResearchMode scienceMode,
                               std::string_view decimalSeparator);

// The figures with the keys of the CSV, then "found": false for a run that
// found no mix.
nlohmann::ordered_json ResultJson(const RunOutcome& outcome);

}  // namespace quorvel::cli
