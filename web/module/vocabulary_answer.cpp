#include "vocabulary_answer.h"

#include <array>
#include <span>
#include <string_view>

#include "formats/build_plan_rows.h"
#include "formats/result_rows.h"
#include "js_values.h"
#include "settings/comparison_kinds.h"
#include "settings/land_limits.h"
#include "settings/pin_text.h"
#include "settings/settings_table.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/no_result_words.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/page_captions.h"
#include "vocabulary/panel_sentences.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/result_figure_table.h"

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

// The switch has no default, so a compiler can warn when a new kind lacks its word; a kind without
// a case falls through to the empty text.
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

// Every figure of a run's result by its key: its Czech name, its caption
// on the result panel, whether it is a text (the ratio, which a Czech page
// writes with a decimal comma), and whether a land without a mix still has
// it.
val FigureNames() {
  std::vector<val> figures;
  for (const ResultFigure& figure : ResultFigureTable()) {
    figures.push_back(Object({{"key", Text(figure.Key)},
                              {"name", Text(figure.Name)},
                              {"caption", Text(words::Captioned(figure.Name))},
                              {"text", val(figure.IsText())},
                              {"withoutAMix", val(figure.WithoutAMix)}}));
  }
  return Array(figures);
}

// The keys of figures, in the order given: where the page shows which.
val Keys(std::span<const ResultFigure* const> figures) {
  std::vector<val> keys;
  keys.reserve(figures.size());
  for (const ResultFigure* figure : figures) keys.push_back(Text(figure->Key));
  return Array(keys);
}

// The buildings of "what to build", in the result panel's order.
val Buildings() {
  const auto shown = InPanelOrder(Shown::BuildNext);
  std::vector<val> buildings;
  buildings.reserve(shown.size());
  for (const ResultFigure* building : shown) {
    buildings.push_back(Object({{"key", Text(building->Key)}, {"name", Text(building->Name)}}));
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

constexpr std::array<Word, 12> kCaptions{{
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
    {"noResult", words::kNoResult},
}};

// "title" stands here and in kCaptions without a clash, because each table becomes an object of
// its own.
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
  comparison.set("figures", Keys(InPanelOrder(Shown::Comparison)));
  comparison.set("mostPins", Number(static_cast<std::int64_t>(settings::kMostPins)));
  return comparison;
}

// The words of the gub's own buildings that the page puts together with a
// line of the module's own (a refusal's) or shows as they are.
constexpr std::array<Word, 3> kOwnGubWords{{
    {"refusedBefore", words::kRefusedBefore},
    {"refusedAfter", words::kRefusedAfter},
    {"noMixInPlan", words::kNoMixInBuildPlan},
}};

// A build plan's table: its CSV's header and its columns, each with its
// key in the CSV, its Czech heading, and what it holds: a figure of the
// step's mix ("mix", "text" for the ratio, which a Czech page writes with a
// decimal comma, and whether a step without a mix still has it), what the
// step builds ("built") or what keeping costs ("cost").
val BuildPlan() {
  std::vector<val> columns;
  for (const BuildPlanColumn& column : BuildPlanColumns()) {
    const std::string_view kind = column.Figure == nullptr  ? "cost"
                                  : column.Built            ? "built"
                                  : column.Figure->IsText() ? "text"
                                                            : "mix";
    columns.push_back(Object({{"key", Text(column.Key)},
                              {"caption", Text(BuildPlanHeading(column))},
                              {"kind", Text(kind)},
                              {"withoutAMix", val(column.Figure != nullptr && !column.Built &&
                                                  column.Figure->WithoutAMix)}}));
  }
  val plan = Words(kOwnGubWords);
  plan.set("csvHeader", Text(BuildPlanCsvHeader()));
  plan.set("columns", Array(columns));
  return plan;
}

// The planner's words, and the figures of its table (columns of the CSV)
// and of its chart, in their order.
val Planner() {
  val planner = Words(kPlannerWords);
  planner.set("table", Keys(InRowOrder(Shown::PlannerTable)));
  planner.set("chart", Keys(InRowOrder(Shown::PlannerChart)));
  return planner;
}

}  // namespace

val VocabularyAnswer() {
  return Object({{"captions", Words(kCaptions)},
                 {"planner", Planner()},
                 {"figures", FigureNames()},
                 {"panel", Keys(InPanelOrder(Shown::ResultPanel))},
                 {"details", Keys(InRowOrder(Shown::PageDetails))},
                 {"buildings", Buildings()},
                 {"settings", SettingRows()},
                 {"limits", Figures(kLimits)},
                 {"comparison", Comparison()},
                 {"ownGub", BuildPlan()},
                 {"csvHeader", Text(CsvHeader())}});
}

}  // namespace quorvel::web
