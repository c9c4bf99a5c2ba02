/*
 * Turns a run's outcome into the result panel's lines or into a JSON object. ResultPanelText is a
 * heading with the land in thousands of acres above ResultPanelFigures, which can also be printed
 * under another heading. The plain captioned lines go through PanelLine, so their spacing is
 * decided in one place.
 */
#include "result_output.h"

#include "optimiser/result_figures.h"

namespace quorvel::cli {
namespace {

std::string Line(std::string_view caption, std::int32_t value) {
  return PanelLine(caption, std::to_string(value));
}

}  // namespace

// Puts exactly one blank after a caption that lacks it: "Siločáry :" and "+120" give "Siločáry :
// +120". The caption must not be empty, because back() needs a last character.
std::string PanelLine(std::string_view caption, std::string_view value) {
  std::string line(caption);
  if (line.back() != ' ') line += ' ';
  return line + std::string(value) + "\n";
}

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator) {
  return "Takže ideální nastavení Tvýho " + std::to_string(ThousandsOfAcres(outcome.Acres)) +
         "k gubíku pro nejvěčí magickou sílu :\n" +
         ResultPanelFigures(outcome, scienceMode, decimalSeparator);
}

std::string ResultPanelFigures(const RunOutcome& outcome, ResearchMode scienceMode,
                               std::string_view decimalSeparator) {
  const OptimiserResult& r = outcome.Result;
  std::string text = Line(caption::kMages, r.BestMages);
  text += Line(caption::kScientists, r.BestScientists);
  // Ley lines and labs are not printed raw: both are worked out from BestLabs and the research
  // mode, so the two lines have to be given the same mode.
  text += Line(caption::kLeyLines, ShownLeyLines(outcome.LeyLines(), r.BestLabs, scienceMode));
  text += Line(caption::kUniversities, outcome.Universities());
  text += Line(caption::kHouses, r.BestHouses);
  text += Line(caption::kLibraries, outcome.Libraries());
  text += Line(caption::kTowers, r.BestTowers);
  text += Line(caption::kLabs, ShownLabs(r.BestLabs, scienceMode));
  text += Line(caption::kFixedBuildings, r.BestFixedBuildings);
  // The power and the ratio end in " .", which PanelLine does not write, so they are put together
  // here.
  text += std::string(caption::kPower) + " " + std::to_string(r.BestPower) + " .\n";
  text += "Tato síla odpovídá poměru nazbrojení 1:" +
          RatioText(r.BestPower, outcome.Acres, decimalSeparator) + " .\n";
  return text;
}

nlohmann::ordered_json ResultJson(const RunOutcome& outcome) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ResultField& field : ResultFields(outcome)) {
    // The visit hands over the value in its own type, so a number stays a number in the JSON.
    std::visit([&](const auto& value) { json[field.Key] = value; }, field.Value);
  }
  return json;
}

}  // namespace quorvel::cli
