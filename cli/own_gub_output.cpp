#include "own_gub_output.h"

#include <variant>

#include "formats/build_figures.h"
#include "formats/mix_rows.h"
#include "services/power_change.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/result_figures.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {
namespace {

std::string Thousands(const RunOutcome& outcome) {
  return std::to_string(ThousandsOfAcres(outcome.Acres));
}

// Per building what there is more of, then the power: "Siločáry : +120".
std::string DifferenceLines(const BuildDifference& difference) {
  std::string text;
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    text += PanelLine(building.Name, SignedDifference(difference.*building.More));
  }
  return text + PowerLine(SignedDifference(difference.Power));
}

nlohmann::ordered_json BuildJson(const std::optional<BuildDifference>& build) {
  if (!build) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const BuildFigure& figure : BuildFigures(*build)) json[figure.Key] = figure.Value;
  return json;
}

}  // namespace

nlohmann::ordered_json MixJson(const RunOutcome& mix) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ResultField& field : MixFields(mix)) {
    std::visit([&](const auto& value) { json[field.Key] = value; }, field.Value);
  }
  json[kFoundKey] = mix.HasResult();
  return json;
}

std::string OwnStandingText(const OwnGubStanding& standing, ResearchMode scienceMode,
                            std::string_view decimalSeparator) {
  std::string text = std::string(words::kOwnGubHeading) + "\n" +
                     ResultPanelFigures(standing.Own, scienceMode, decimalSeparator);
  text += std::string(words::kBestMixHeading) + "\n" +
          ResultPanelFigures(standing.Best, scienceMode, decimalSeparator);
  if (standing.ShareTenths) {
    text += std::string(words::kShareBefore) + TenthsText(*standing.ShareTenths, decimalSeparator) +
            std::string(words::kShareAfter) + std::string(words::kSentenceEnd) + "\n";
  }
  if (standing.Change) {
    text += std::string(words::kChangesHeading) + "\n" + DifferenceLines(*standing.Change);
  }
  return text;
}

std::string KeptGrowthText(const KeptGrowth& growth, ResearchMode scienceMode,
                           std::string_view decimalSeparator) {
  std::string text = std::string(words::kKeptBeforeLand) + Thousands(growth.Kept) +
                     std::string(words::kKeptAfterLand) + "\n" +
                     ResultPanelFigures(growth.Kept, scienceMode, decimalSeparator);
  if (growth.Build) {
    text += std::string(words::kBuildMoreHeading) + "\n" + DifferenceLines(*growth.Build);
  }
  text += std::string(words::kTargetBestBeforeLand) + Thousands(growth.Best) +
          std::string(words::kTargetBestAfterLand) + "\n" +
          ResultPanelFigures(growth.Best, scienceMode, decimalSeparator);
  if (growth.KeepingCost) {
    text += std::string(words::kKeepingCostBefore) + std::to_string(*growth.KeepingCost) +
            std::string(words::kSentenceEnd) + "\n";
  }
  return text;
}

nlohmann::ordered_json OwnGubJson(const OwnGubStanding& standing,
                                  const std::optional<KeptGrowth>& growth) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["own"] = MixJson(standing.Own);
  json["best"] = MixJson(standing.Best);
  json["share_percent"] = standing.ShareTenths
                              ? nlohmann::ordered_json(TenthsText(*standing.ShareTenths, "."))
                              : nullptr;
  json["change"] = BuildJson(standing.Change);
  if (growth) {
    json["kept"] = MixJson(growth->Kept);
    json["build"] = BuildJson(growth->Build);
    json["target_best"] = MixJson(growth->Best);
    json["keeping_cost"] =
        growth->KeepingCost ? nlohmann::ordered_json(*growth->KeepingCost) : nullptr;
  }
  return json;
}

}  // namespace quorvel::cli
