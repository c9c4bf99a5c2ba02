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

// The result panel's captions as the window shows them, blanks included.
namespace caption {
inline constexpr std::string_view kMages = "Mágové :";
inline constexpr std::string_view kScientists = "Vědci : ";
inline constexpr std::string_view kLeyLines = "Siločáry :";
inline constexpr std::string_view kUniversities = "Univerzity :";
inline constexpr std::string_view kHouses = "Domky :";
inline constexpr std::string_view kLibraries = "Knihovny : ";
inline constexpr std::string_view kTowers = "Magický Věže : ";
inline constexpr std::string_view kLabs = "Laboratoře :";
inline constexpr std::string_view kFixedBuildings = "Dračí Doupata :";
inline constexpr std::string_view kPower = "sílu";
}  // namespace caption

// "caption value\n", with one blank between them however the caption ends.
std::string PanelLine(std::string_view caption, std::string_view value);

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

// The panel's figure lines without its heading, from "Mágové :" to the ratio.
std::string ResultPanelFigures(const RunOutcome& outcome, ResearchMode scienceMode,
                               std::string_view decimalSeparator);

nlohmann::ordered_json ResultJson(const RunOutcome& outcome);

}  // namespace quorvel::cli
