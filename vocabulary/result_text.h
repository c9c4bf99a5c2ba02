#pragma once
// A run's result as text, as the command line prints it and the window
// copies it: the result panel's lines with their Czech captions, the figures
// the result-figure table shows there, between the panel's sentences.

#include <string>
#include <string_view>

#include "optimiser/optimiser_result.h"
#include "optimiser/research_mode.h"

namespace quorvel {

// A figure's line of the result panel: "Siločáry : 2500\n".
std::string PanelLine(std::string_view name, std::string_view value);

// The power's line, which ends the panel's sentence: "sílu 369175 .\n".
std::string PowerLine(std::string_view power);

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

// The panel's figure lines without its heading, from "Mágové :" to the ratio.
std::string ResultPanelFigures(const RunOutcome& outcome, ResearchMode scienceMode,
                               std::string_view decimalSeparator);

}  // namespace quorvel
