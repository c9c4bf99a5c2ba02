#include "growth_output.h"

#include "formats/build_figures.h"
#include "result_json.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/result_figures.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {
namespace {

std::string Thousands(const RunOutcome& outcome) {
  return std::to_string(ThousandsOfAcres(outcome.Acres)) + "k";
}

}  // namespace

std::string GrowthStepText(const GrowthStep& step, ResearchMode scienceMode,
                           std::string_view decimalSeparator) {
  const BuildDifference& build = step.Build;
  std::string text = "Z " + Thousands(step.From) + " gubíku :\n" +
                     ResultPanelFigures(step.From, scienceMode, decimalSeparator);
  text += "Na " + Thousands(step.To) + " gubík :\n" +
          ResultPanelFigures(step.To, scienceMode, decimalSeparator);
  text += "Postav navíc :\n";
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    text += PanelLine(building.Name, SignedDifference(build.*building.More));
  }
  text += PowerLine(SignedDifference(build.Power));
  return text;
}

nlohmann::ordered_json GrowthStepJson(const GrowthStep& step) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["from"] = ResultJson(step.From);
  json["to"] = ResultJson(step.To);
  json["build"] = nullptr;
  if (step.From.HasResult() && step.To.HasResult()) {
    json["build"] = nlohmann::ordered_json::object();
    for (const BuildFigure& figure : BuildFigures(step.Build))
      json["build"][figure.Key] = figure.Value;
  }
  return json;
}

}  // namespace quorvel::cli
