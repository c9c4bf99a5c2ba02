#include "vocabulary_answer.h"

#include <array>
#include <span>
#include <string_view>

#include "js_values.h"
#include "optimiser/result_rows.h"
#include "vocabulary/comparison_cells.h"
#include "vocabulary/comparison_kinds.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/page_captions.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/pin_text.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/settings_table.h"

namespace quorvel::web {
namespace {

using emscripten::val;
using js::Array;
using js::Number;
using js::Object;
using js::SettingValue;
using js::Text;
using settings::Setting;
using settings::SettingKind;

std::string_view KindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::WholeNumber:
      return "whole-number";
    case SettingKind::OneOf:
      return "one-of";
    case SettingKind::ListOf:
      return "list-of";
    case SettingKind::YesNo:
      return "yes-no";
  }
  return "";
}

// The settings table as the page's form goes over it.
val SettingRows() {
  const GubSettings defaults = settings::DefaultSettings();
  std::vector<val> rows;
  for (const Setting& setting : settings::SettingsTable()) {
    val row = Object({{"key", Text(setting.Key)},
                      {"caption", Text(setting.Caption)},
                      {"name", Text(setting.Name)},
                      {"kind", Text(KindName(setting.Kind))},
                      {"default", SettingValue(setting, setting.Get(defaults))},
                      {"option", val(setting.OwnOption)},
                      {"switch", setting.Switch.empty() ? val::null() : Text(setting.Switch)}});
    if (setting.Kind == SettingKind::WholeNumber) {
      row.set("smallest", Number(setting.Smallest));
      row.set("largest", Number(setting.Largest));
    } else {
      std::vector<val> choices;
      for (const settings::Choice& choice : setting.Choices) {
        choices.push_back(Object({{"key", Text(choice.Key)}, {"caption", Text(choice.Caption)}}));
      }
      row.set("choices", Array(choices));
    }
    rows.push_back(row);
  }
  return Array(rows);
}

// The result panel's figures from top to bottom, as the window and the
// command line's panel show them.
constexpr std::array<std::string_view, 9> kPanelKeys{
    "mages",     "scientists", "ley_lines", "universities",    "houses",
    "libraries", "towers",     "labs",      "fixed_buildings",
};

val FigureNames() {
  std::vector<val> figures;
  for (const ResultField& field : ResultFields(ResultRow{})) {
    const std::string_view name = words::FigureName(field.Key);
    figures.push_back(Object({{"key", Text(field.Key)},
                              {"name", Text(name)},
                              {"caption", Text(words::Captioned(name))}}));
  }
  return Array(figures);
}

// The key of a figure by its name, for the buildings of "what to build",
// which the vocabulary lists by name.
std::string_view KeyOfName(std::string_view name) {
  for (const ResultField& field : ResultFields(ResultRow{})) {
    if (words::FigureName(field.Key) == name) return field.Key;
  }
  return "";
}

val Buildings() {
  std::vector<val> buildings;
  buildings.reserve(words::kBuildingsToBuild.size());
  for (const words::BuildingToBuild& building : words::kBuildingsToBuild) {
    buildings.push_back(
        Object({{"key", Text(KeyOfName(building.Name))}, {"name", Text(building.Name)}}));
  }
  return Array(buildings);
}

// A JavaScript object of texts, or of numbers, from a table of them.
struct Word {
  const char* Key;
  std::string_view Text;
};
struct Figure {
  const char* Key;
  std::int64_t Value;
};

val Words(std::span<const Word> words) {
  val object = val::object();
  for (const Word& word : words) object.set(word.Key, Text(word.Text));
  return object;
}

val Figures(std::span<const Figure> figures) {
  val object = val::object();
  for (const Figure& figure : figures) object.set(figure.Key, Number(figure.Value));
  return object;
}

constexpr std::array<Word, 11> kCaptions{{
    {"title", words::kTitle},
    {"running", words::kRunningText},
    {"copyLink", words::kCopyLinkCaption},
    {"headingBeforeLand", words::kHeadingBeforeLand},
    {"headingAfterLand", words::kHeadingAfterLand},
    {"powerSentenceStart", words::kPowerSentenceStart},
    {"beforePower", words::kBeforePower},
    {"beforeRatio", words::kBeforeRatio},
    {"ratioPrefix", words::kRatioPrefix},
    {"sentenceEnd", words::kSentenceEnd},
    {"magesPower", words::kMagesPower},
}};

constexpr std::array<Word, 18> kPlannerWords{{
    {"title", words::kPlannerTitle},
    {"from", words::kFromCaption},
    {"to", words::kToCaption},
    {"step", words::kStepCaption},
    {"compute", words::kCompute},
    {"cancel", words::kCancel},
    {"buildNext", words::kBuildNextTitle},
    {"yourLand", words::kYourLandCaption},
    {"targetLand", words::kTargetLandCaption},
    {"yourLandLine", words::kYourLandLine},
    {"buildingsAxis", words::kBuildingsAxis},
    {"saveTable", words::kSaveTable},
    {"saveChart", words::kSaveChart},
    {"tableFileName", words::kTableFileName},
    {"chartFileName", words::kChartFileName},
    {"badRange", words::kBadRange},
    {"cancelled", words::kCancelled},
    {"failed", words::kFailed},
}};

constexpr std::array<Figure, 5> kLimits{{
    {"smallestLand", kSmallestLand},
    {"largestLand", kLargestLand},
    {"smallestStep", kSmallestLandStep},
    {"largestStep", kLargestLandStep},
    {"defaultStep", kDefaultLandStep},
}};

constexpr std::array<Word, 21> kComparisonWords{{
    {"title", words::kComparisonTitle},
    {"table", words::kComparisonTable},
    {"pinsTable", words::kPinsTable},
    {"compareCaption", words::kCompareCaption},
    {"nothing", words::kCompareNothing},
    {"variant", words::kVariantHeading},
    {"powerChange", words::kPowerChangeHeading},
    {"percentChange", words::kPercentChangeHeading},
    {"own", words::kOwnSettings},
    {"ownMark", words::kOwnMark},
    {"noMix", words::kNoMix},
    {"noChange", words::kNoChange},
    {"pinsTitle", words::kPinsTitle},
    {"pin", words::kPin},
    {"unpin", words::kUnpin},
    {"pinColumn", words::kPinColumn},
    {"pinChanges", words::kPinChanges},
    {"differsMark", words::kDiffersMark},
    {"differs", words::kDiffers},
    {"alreadyPinned", words::kAlreadyPinned},
    {"pinsFull", words::kPinsFull},
}};

// What the page may compare, by the keys of --compare, with the Czech
// captions the window's choice has.
val ComparisonKinds() {
  std::vector<val> kinds;
  kinds.reserve(words::kComparisonKindCaptions.size());
  for (const words::ComparisonKindCaption& kind : words::kComparisonKindCaptions) {
    kinds.push_back(
        Object({{"key", Text(ComparisonKindKey(kind.Kind))}, {"caption", Text(kind.Caption)}}));
  }
  return Array(kinds);
}

val Comparison() {
  val comparison = Words(kComparisonWords);
  comparison.set("kinds", ComparisonKinds());
  const std::vector<std::string_view> keys = ComparisonFigureKeys();
  std::vector<val> figures;
  figures.reserve(keys.size());
  for (const std::string_view key : keys) figures.push_back(Text(key));
  comparison.set("figures", Array(figures));
  comparison.set("mostPins", Number(static_cast<std::int64_t>(settings::kMostPins)));
  return comparison;
}

}  // namespace

val VocabularyAnswer() {
  std::vector<val> panel;
  panel.reserve(kPanelKeys.size());
  for (const std::string_view key : kPanelKeys) panel.push_back(Text(key));
  return Object({{"captions", Words(kCaptions)},
                 {"planner", Words(kPlannerWords)},
                 {"figures", FigureNames()},
                 {"panel", Array(panel)},
                 {"buildings", Buildings()},
                 {"settings", SettingRows()},
                 {"limits", Figures(kLimits)},
                 {"comparison", Comparison()},
                 {"csvHeader", Text(CsvHeader())}});
}

}  // namespace quorvel::web
