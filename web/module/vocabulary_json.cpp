#include "vocabulary_json.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "json_text.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/result_rows.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/option_names.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/race_names.h"
#include "vocabulary/settings_captions.h"

namespace quorvel::web {
namespace {

// The result panel's figures from top to bottom, as the window and the
// command line's panel show them.
constexpr std::array<std::string_view, 9> kPanelKeys{
    "mages",     "scientists", "ley_lines", "universities",    "houses",
    "libraries", "towers",     "labs",      "fixed_buildings",
};

std::string KeyedNames() {
  std::vector<std::string> figures;
  for (const ResultField& field : ResultFields(ResultRow{})) {
    figures.push_back(JsonObject()
                          .Add("key", field.Key)
                          .Add("name", words::FigureName(field.Key))
                          .Add("caption", words::Captioned(words::FigureName(field.Key)))
                          .Text());
  }
  return JsonArray(figures);
}

std::string PanelKeys() {
  std::vector<std::string> keys;
  for (const std::string_view key : kPanelKeys) keys.push_back(JsonString(key));
  return JsonArray(keys);
}

// The key of a figure by its name, for the buildings of "what to build",
// which the vocabulary lists by name.
std::string_view KeyOfName(std::string_view name) {
  for (const ResultField& field : ResultFields(ResultRow{})) {
    if (words::FigureName(field.Key) == name) return field.Key;
  }
  return "";
}

std::string Buildings() {
  std::vector<std::string> buildings;
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    buildings.push_back(
        JsonObject().Add("key", KeyOfName(building.Name)).Add("name", building.Name).Text());
  }
  return JsonArray(buildings);
}

std::string Races() {
  std::vector<std::string> races;
  for (const RaceName& race : kRaceNames) {
    races.push_back(JsonObject().Add("key", race.key).Add("caption", race.caption).Text());
  }
  return JsonArray(races);
}

std::string FacilityList() {
  std::vector<std::string> facilities;
  for (const FacilityName& facility : kFacilityNames) {
    facilities.push_back(
        JsonObject().Add("key", facility.key).Add("caption", facility.caption).Text());
  }
  return JsonArray(facilities);
}

std::string Limits() {
  return JsonObject()
      .Add("defaultLand", std::int64_t{OptimiserSettings{}.Acres})
      .Add("smallestLand", std::int64_t{kSmallestLand})
      .Add("largestLand", std::int64_t{kLargestLand})
      .Add("mostLairs", std::int64_t{kMostDragonLairs})
      .Add("defaultLairs", std::int64_t{kDefaultDragonLairs})
      .Add("smallestStep", std::int64_t{kSmallestLandStep})
      .Add("largestStep", std::int64_t{kLargestLandStep})
      .Add("defaultStep", std::int64_t{kDefaultLandStep})
      .Add("mostCount", std::int64_t{INT32_MAX})
      .Text();
}

std::string LinkKeys() {
  using namespace options;
  return JsonObject()
      .Add("acres", LinkKey(kAcres))
      .Add("lairs", LinkKey(kLairs))
      .Add("race", LinkKey(kRace))
      .Add("without", LinkKey(kWithout))
      .Add("research", LinkKey(kResearch))
      .Add("presetHouses", LinkKey(kPresetHouses))
      .Add("presetEconomic", LinkKey(kPresetEconomic))
      .Add("nonMagePeople", LinkKey(kNonMagePeople))
      .Add("sweep", LinkKey(kSweep))
      .Add("growTo", LinkKey(kGrowTo))
      .Add("researchYes", kResearchYes)
      .Add("researchNo", kResearchNo)
      .Text();
}

std::string Captions() {
  using namespace words;
  return JsonObject()
      .Add("title", kTitle)
      .Add("land", kLandCaption)
      .Add("lairs", kLairsCaption)
      .Add("race", kRaceCaption)
      .Add("research", kResearchCaption)
      .Add("researchYes", kResearchYesCaption)
      .Add("researchNo", kResearchNoCaption)
      .Add("presetBuildings", kPresetBuildingsCaption)
      .Add("presetHouses", kPresetHousesCaption)
      .Add("presetEconomic", kPresetEconomicCaption)
      .Add("nonMagePeopleToggle", kNonMagePeopleToggleCaption)
      .Add("nonMagePeople", kNonMagePeopleCaption)
      .Add("running", kRunningText)
      .Add("copyLink", kCopyLinkCaption)
      .Add("headingBeforeLand", kHeadingBeforeLand)
      .Add("headingAfterLand", kHeadingAfterLand)
      .Add("beforePower", kBeforePower)
      .Add("beforeRatio", kBeforeRatio)
      .Add("ratioPrefix", kRatioPrefix)
      .Add("sentenceEnd", kSentenceEnd)
      .Add("magesPower", kMagesPower)
      .Text();
}

std::string PlannerWords() {
  using namespace words;
  return JsonObject()
      .Add("title", kPlannerTitle)
      .Add("from", kFromCaption)
      .Add("to", kToCaption)
      .Add("step", kStepCaption)
      .Add("compute", kCompute)
      .Add("cancel", kCancel)
      .Add("buildNext", kBuildNextTitle)
      .Add("yourLand", kYourLandCaption)
      .Add("targetLand", kTargetLandCaption)
      .Add("yourLandLine", kYourLandLine)
      .Add("buildingsAxis", kBuildingsAxis)
      .Add("saveTable", kSaveTable)
      .Add("saveChart", kSaveChart)
      .Add("tableFileName", kTableFileName)
      .Add("chartFileName", kChartFileName)
      .Add("badRange", kBadRange)
      .Add("cancelled", kCancelled)
      .Add("failed", kFailed)
      .Text();
}

}  // namespace

std::string VocabularyJson() {
  return JsonObject()
      .AddRaw("captions", Captions())
      .AddRaw("planner", PlannerWords())
      .AddRaw("figures", KeyedNames())
      .AddRaw("panel", PanelKeys())
      .AddRaw("buildings", Buildings())
      .AddRaw("races", Races())
      .AddRaw("facilities", FacilityList())
      .AddRaw("limits", Limits())
      .AddRaw("link", LinkKeys())
      .Add("csvHeader", CsvHeader())
      .Text();
}

}  // namespace quorvel::web
