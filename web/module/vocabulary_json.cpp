/*
 * Writes the page's vocabulary as JSON text, built as an nlohmann ordered_json tree so that keys
 * come out in the order they are added. VocabularyJson gathers the branches from the helpers and
 * dumps the whole at the end. VocabularyAnswer builds the same branches as a JavaScript object
 * from its own copies of the key names and the panel order, so a change to one does not reach the
 * other.
 */
#include "vocabulary_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "optimiser/result_rows.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/page_captions.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/settings_json.h"
#include "vocabulary/settings_table.h"

namespace quorvel::web {
namespace {

using Json = nlohmann::ordered_json;

// The result panel's figures from top to bottom, as the window and the
// command line's panel show them.
constexpr std::array<std::string_view, 9> kPanelKeys{
    "mages",     "scientists", "ley_lines", "universities",    "houses",
    "libraries", "towers",     "labs",      "fixed_buildings",
};

Json Figures() {
  // Started as an explicit array, so that an empty list would print as [] and not as null.
  Json figures = Json::array();
  // Only the Key of each field is read, so a blank ResultRow is enough to list them.
  for (const ResultField& field : ResultFields(ResultRow{})) {
    const std::string_view name = words::FigureName(field.Key);
    // Each inner pair begins with a text, which makes nlohmann read the braces as one object and
    // not as nested arrays; the other tables here rely on the same form.
    figures.push_back({{"key", field.Key}, {"name", name}, {"caption", words::Captioned(name)}});
  }
  return figures;
}

// The key of a figure by its name, for the buildings of "what to build",
// which the vocabulary lists by name.
std::string_view KeyOfName(std::string_view name) {
  for (const ResultField& field : ResultFields(ResultRow{})) {
    if (words::FigureName(field.Key) == name) return field.Key;
  }
  return "";
}

Json Buildings() {
  Json buildings = Json::array();
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    buildings.push_back({{"key", KeyOfName(building.Name)}, {"name", building.Name}});
  }
  return buildings;
}

std::string_view KindName(settings::SettingKind kind) {
  switch (kind) {
    case settings::SettingKind::WholeNumber:
      return "whole-number";
    case settings::SettingKind::OneOf:
      return "one-of";
    case settings::SettingKind::ListOf:
      return "list-of";
    case settings::SettingKind::YesNo:
      return "yes-no";
  }
  return "";
}

// The settings table as the page's form goes over it: each row with its
// default as the settings' JSON writes it.
Json Settings() {
  // The defaults are turned into JSON once and looked up by key for each row; at() throws if a
  // setting in the table has no entry there.
  const Json defaults = settings::SettingsJson(settings::DefaultSettings());
  Json rows = Json::array();
  for (const settings::Setting& setting : settings::SettingsTable()) {
    // Filled for every kind, but put into the row only when the setting is not a whole number.
    Json choices = Json::array();
    for (const settings::Choice& choice : setting.Choices) {
      choices.push_back({{"key", choice.Key}, {"caption", choice.Caption}});
    }
    Json row = {{"key", setting.Key},
                {"caption", setting.Caption},
                {"kind", KindName(setting.Kind)},
                {"default", defaults.at(std::string(setting.Key))},
                {"option", setting.OwnOption}};
    if (setting.Kind == settings::SettingKind::WholeNumber) {
      row["smallest"] = setting.Smallest;
      row["largest"] = setting.Largest;
    } else {
      row["choices"] = choices;
    }
    // Json() is null, so a setting without a switch still has the key. Being set after the bounds
    // or choices, it comes last in the row.
    row["switch"] = setting.Switch.empty() ? Json() : Json(setting.Switch);
    rows.push_back(row);
  }
  return rows;
}

Json Limits() {
  return {{"smallestLand", kSmallestLand},
          {"largestLand", kLargestLand},
          {"smallestStep", kSmallestLandStep},
          {"largestStep", kLargestLandStep},
          {"defaultStep", kDefaultLandStep}};
}

Json Captions() {
  using namespace words;
  return {{"title", kTitle},
          {"running", kRunningText},
          {"copyLink", kCopyLinkCaption},
          {"headingBeforeLand", kHeadingBeforeLand},
          {"headingAfterLand", kHeadingAfterLand},
          {"beforePower", kBeforePower},
          {"beforeRatio", kBeforeRatio},
          {"ratioPrefix", kRatioPrefix},
          {"sentenceEnd", kSentenceEnd},
          {"magesPower", kMagesPower}};
}

Json PlannerWords() {
  using namespace words;
  // A branch apart from Captions(), since both have a "title" and one object could not hold the
  // two.
  return {{"title", kPlannerTitle},
          {"from", kFromCaption},
          {"to", kToCaption},
          {"step", kStepCaption},
          {"compute", kCompute},
          {"cancel", kCancel},
          {"buildNext", kBuildNextTitle},
          {"yourLand", kYourLandCaption},
          {"targetLand", kTargetLandCaption},
          {"yourLandLine", kYourLandLine},
          {"buildingsAxis", kBuildingsAxis},
          {"saveTable", kSaveTable},
          {"saveChart", kSaveChart},
          {"tableFileName", kTableFileName},
          {"chartFileName", kChartFileName},
          {"badRange", kBadRange},
          {"cancelled", kCancelled},
          {"failed", kFailed}};
}

}  // namespace

std::string VocabularyJson() {
  Json panel = Json::array();
  for (const std::string_view key : kPanelKeys) panel.push_back(key);
  const Json vocabulary = {{"captions", Captions()},   {"planner", PlannerWords()},
                           {"figures", Figures()},     {"panel", panel},
                           {"buildings", Buildings()}, {"settings", Settings()},
                           {"limits", Limits()},       {"csvHeader", CsvHeader()}};
  // Without an indent dump() adds no line breaks; it throws if a text is not valid UTF-8.
  return vocabulary.dump();
}

}  // namespace quorvel::web
