#include "growth_output.h"

#include "optimiser/result_figures.h"
#include "result_output.h"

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
  text += PanelLine(caption::kLeyLines, SignedDifference(build.LeyLines));
  text += PanelLine(caption::kUniversities, SignedDifference(build.Universities));
  text += PanelLine(caption::kHouses, SignedDifference(build.Houses));
  text += PanelLine(caption::kLibraries, SignedDifference(build.Libraries));
  text += PanelLine(caption::kTowers, SignedDifference(build.Towers));
  text += PanelLine(caption::kLabs, SignedDifference(build.Labs));
  text += std::string(caption::kPower) + " " + SignedDifference(build.Power) + " .\n";
  return text;
}

nlohmann::ordered_json GrowthStepJson(const GrowthStep& step) {
  const BuildDifference& build = step.Build;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["from"] = ResultJson(step.From);
  json["to"] = ResultJson(step.To);
  json["build"] = {{"ley_lines", build.LeyLines},  {"universities", build.Universities},
                   {"libraries", build.Libraries}, {"houses", build.Houses},
                   {"towers", build.Towers},       {"labs", build.Labs},
                   {"power", build.Power}};
  return json;
}

}  // namespace quorvel::cli
