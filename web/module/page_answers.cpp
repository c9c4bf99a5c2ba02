/*
 * Answers the page's questions as JavaScript objects. Each public function hands its work as a
 * lambda to Answer, which runs it at once and turns a thrown refusal or failure into an error
 * object. Inside the lambda the readers of page_questions.h first make settings, lands or kinds of
 * the given values; then, where the question needs it, the optimiser or a planning service runs,
 * and the small builders above shape the outcome. No state is kept here between calls: a build
 * plan made in several blocks carries its progress through the page in "next".
 */
#include "page_answers.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "formats/build_figures.h"
#include "formats/comparison_rows.h"
#include "formats/result_rows.h"
#include "js_values.h"
#include "optimiser/run_optimiser.h"
#include "page_questions.h"
#include "services/build_difference.h"
#include "services/comparison_order.h"
#include "services/comparison_variants.h"
#include "services/own_gub.h"
#include "settings/comparison_kinds.h"
#include "settings/land_limits.h"
#include "settings/land_range_text.h"
#include "settings/link_text.h"
#include "settings/option_form.h"
#include "settings/setting_rules.h"
#include "settings/settings_query.h"
#include "settings/settings_table.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/own_gub_sentences.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/plan_file_names.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary/run_failure.h"

namespace quorvel::web {
namespace {

using emscripten::val;
using settings::Setting;

using js::Array;
using js::Number;
using js::Object;
using js::SettingValue;
using js::Text;

// A Czech page writes the ratio with a decimal comma.
constexpr std::string_view kPageDecimalSeparator = ",";

// Every answer goes through here, a question as a plain function and its
// context: one catch for them all, and none of std::function's machinery
// for each (the page's module is a download).
val AnswerOf(val (*ask)(const void*), const void* question) {
  try {
    return ask(question);
  } catch (const settings::SettingRefused& e) {
    // Handlers are tried in order, so the refusal's stands before the general one: a handler for
    // std::exception placed first could take a refusal too and lose the key of the setting
    // refused.
    return Object({{"error", Text(e.what())}, {"setting", Text(e.Key())}});
  } catch (const std::exception& e) {
    // A failure here has no "setting", which tells it from a refusal. The std::invalid_argument
    // that BuildPlanRows throws for a first block on the wrong land comes out this way.
    return Object({{"error", Text(RunFailureText(e.what()))}});
  }
}

template <typename Question>
val Answer(const Question& question) {
  // The lambda captures nothing, so it converts to the plain function pointer AnswerOf takes; the
  // question travels beside it as an untyped pointer and is cast back to the very type it had. The
  // pointer is to the caller's temporary, which lives until the call returns, so AnswerOf must ask
  // at once and never store it.
  return AnswerOf([](const void* asked) { return (*static_cast<const Question*>(asked))(); },
                  &question);
}

// The settings keyed by the settings' keys, as the page holds them.
val SettingsObject(const GubSettings& settings) {
  val object = val::object();
  // The settings table drives the loop, so a setting added to the table reaches the page with no
  // change here.
  for (const Setting& setting : settings::SettingsTable()) {
    object.set(std::string(setting.Key), SettingValue(setting, setting.Get(settings)));
  }
  return object;
}

val PinsArray(const std::vector<GubSettings>& pins) {
  std::vector<val> items;
  items.reserve(pins.size());
  for (const GubSettings& pin : pins) items.push_back(SettingsObject(pin));
  return Array(items);
}

val CorrectionsArray(const std::vector<settings::Correction>& corrections) {
  std::vector<val> items;
  items.reserve(corrections.size());
  for (const settings::Correction& c : corrections) {
    items.push_back(Object({{"key", Text(c.Key)},
                            {"given", Text(c.Given)},
                            {"used", Text(c.Used)},
                            {"why", Text(settings::WhyName(c.Why))},
                            {"message", Text(c.Message)}}));
  }
  return Array(items);
}

// The same three keys that GivenRangeOf reads in the bindings, so the page can hand a range it was
// given back to WriteLinkAnswer as it is.
val RangeObject(const LandRange& range) {
  return Object(
      {{"from", Number(range.From)}, {"to", Number(range.To)}, {"step", Number(range.Step)}});
}

// The figures of a run with the keys and types of --json, then "found".
val FiguresObject(const RunOutcome& outcome) {
  val object = val::object();
  for (const ResultField& field : ResultFields(outcome)) {
    // The visitor is generic so that each alternative of the variant keeps its own JavaScript
    // type; turning them all into text or numbers first would lose the types of --json.
    std::visit([&](const auto& value) { object.set(std::string(field.Key), val(value)); },
               field.Value);
  }
  // Set after the fields, so it comes last in the object. It is written for an outcome without a
  // result too, and is what tells the page that the figures are no mix.
  object.set(kFoundKey, val(outcome.HasResult()));
  return object;
}

// What the result panel shows of the figures where it differs from --json:
// the figures the hidden research answer alters, and the texts (the ratio)
// with a decimal comma.
val PanelObject(const ResultRow& row, ResearchMode scienceMode) {
  val panel = val::object();
  for (const ResultFigure& figure : ResultFigureTable()) {
    // A figure is left out when it is a number with no panel form of its own; the page then has
    // only the plain figure. A text is kept even without OnPanel, because its decimal separator
    // differs from the plain figure's.
    if (figure.OnPanel == nullptr && !figure.IsText()) continue;
    panel.set(std::string(figure.Key), figure.IsText()
                                           ? Text(figure.Text(row, kPageDecimalSeparator))
                                           : Number(figure.PanelNumber(row, scienceMode)));
  }
  return panel;
}

val BuildObject(const GrowthStep& step) {
  // A difference needs a mix at both ends, so one end without a result makes the whole object null
  // rather than a set of zero or partial figures.
  if (!step.From.HasResult() || !step.To.HasResult()) return val::null();
  val build = val::object();
  for (const BuildFigure& figure : BuildJsonFigures(step)) {
    build.set(std::string(figure.Figure->Key), Number(figure.More));
  }
  return build;
}

// Why "what to build" keeping every building has no figures, or null.
val KeptGrowthWhy(const KeptGrowth& growth) {
  // The order matters: a start that is itself without a result is told first, and only with a
  // sound start is the target land blamed for having no mix that keeps the buildings.
  if (!growth.From.HasResult()) return Text(words::kOwnMixUnsound);
  if (!growth.Kept.HasResult()) {
    return Text(words::NoKeptMixSentence(std::to_string(growth.Kept.Acres)));
  }
  return val::null();
}

// From the gub's own mix on its land to the best that keeps it on the target.
val OwnGrowToObject(const GubSettings& settings, const GivenValue& toAcres) {
  // The target is read before anything is run, so a refused land costs no optimiser run.
  const std::int32_t to = OwnGrowthTargetOf(toAcres, settings);
  const OptimiserSettings run = ForRun(settings);
  const OwnGubStanding standing = HowGoodIsIt(run, settings.Own.Mix);
  // The standing's evaluation of the gub's own mix is the start of the growth, so "from" and the
  // share speak of the same outcome.
  const KeptGrowth growth = GrowFrom(run, standing.Own, to);
  return Object(
      {{"from", FiguresObject(growth.From)},
       {"to", FiguresObject(growth.Kept)},
       {"build", growth.Build ? BuildObject(*growth.Build) : val::null()},
       {"share", standing.ShareTenths
                     ? Text(words::ShareSentence(*standing.ShareTenths, kPageDecimalSeparator))
                     : val::null()},
       {"keeping", growth.KeepingCost
                       ? Text(words::KeepingCostSentence(std::to_string(*growth.KeepingCost)))
                       : val::null()},
       {"why", KeptGrowthWhy(growth)}});
}

val StepBeforeObject(const StepBefore& step) {
  // Null stays in place when the step had no mix. The binding for buildPlanRows reads null there
  // as "no mix" and reads an object for its three counts, so the keys written here and read there
  // must stay the same.
  val mix = val::null();
  if (step.Mix) {
    // The mix's counts under the keys the figure table gives them.
    mix = val::object();
    const auto count = [&mix](std::int32_t ResultRow::*field, std::int32_t value) {
      mix.set(std::string(FigureOf(field).Key), Number(value));
    };
    count(&ResultRow::LeyLines, step.Mix->LeyLines);
    count(&ResultRow::Universities, step.Mix->Universities);
    count(&ResultRow::Libraries, step.Mix->Libraries);
  }
  return Object({{"acres", Number(step.Acres)}, {"mix", mix}});
}

// {csv, order, names}: the rows of settings values, the player's own first,
// each the single run of its settings, as a comparison's CSV in their order,
// their places in the order of the command line's table, and what each
// changes named in Czech for the page to show (the CSV keeps the option
// form), "" for the player's own.
val ComparisonObject(const std::vector<GubSettings>& variants) {
  const std::vector<ComparisonRow> rows = RowsInTurn(variants);
  // These are pointers into rows, which must therefore neither be changed nor go out of scope
  // while the order is read.
  const std::vector<const ComparisonRow*> byPower = ComparisonRowsByPower(rows);
  std::vector<val> order;
  order.reserve(byPower.size());
  for (const ComparisonRow* row : byPower) {
    // Each entry is a row's place among the variants, not its rank: if the third variant is the
    // strongest, then the first, then the second, the order is 2, 0, 1.
    order.push_back(Number(static_cast<std::int64_t>(row->Variant)));
  }
  std::vector<val> names;
  names.reserve(variants.size());
  for (const GubSettings& variant : variants) {
    // Every variant is named against the first, so the player's own settings must stand at index
    // 0. The names follow the variants' order, as the CSV's rows do, and not the order by power.
    names.push_back(Text(VariantName(variants[0], variant)));
  }
  return Object(
      {{"csv", Text(ComparisonCsv(rows))}, {"order", Array(order)}, {"names", Array(names)}});
}

}  // namespace

val ReadLinkAnswer(const GivenValue& fragment) {
  return Answer([&] {
    const settings::LinkReading reading =
        settings::ReadLink(TextOf(fragment, "fragment", "the link"));
    const settings::LinkSettings& link = reading.Link;
    // The settings and the fragment both come from the reading, so the fragment carries the values
    // used in place of the bad ones. "sweep" is null when the link has none, while "range" then
    // falls back on the default range around the settings' land, so the planner has something to
    // show.
    return Object(
        {{"settings", SettingsObject(link.Settings)},
         {"sweep", link.Sweep ? RangeObject(*link.Sweep) : val::null()},
         {"growTo", link.GrowTo ? Number(*link.GrowTo) : val::null()},
         {"compare", link.Compare ? Text(ComparisonKindKey(*link.Compare)) : val::null()},
         {"pins", PinsArray(link.Pins)},
         {"range", RangeObject(link.Sweep.value_or(DefaultLandRange(link.Settings.Acres)))},
         {"fragment", Text(settings::LinkFragment(link))},
         {"corrections", CorrectionsArray(reading.Corrections)}});
  });
}

val ReadFormAnswer(const GivenValue& query) {
  return Answer([&] {
    // A bad value is read leniently here and reported among the corrections; SettingsOf reads the
    // same query form but refuses a bad value. The page can thus show a half-typed form without an
    // error.
    const settings::SettingsReading reading = settings::ReadSettingsQuery(
        TextOf(query, "settings", "the form"), settings::BadValues::LowerLimit);
    return Object({{"settings", SettingsObject(reading.Settings)},
                   {"corrections", CorrectionsArray(reading.Corrections)}});
  });
}

val WriteLinkAnswer(const GivenLink& given) {
  return Answer([&] {
    // The parts are read in turn into a local link, so the first one refused is the one named, and
    // no fragment is written from a link read only in part.
    settings::LinkSettings link;
    link.Settings = SettingsOf(given.Settings);
    if (given.Sweep) link.Sweep = RangeOf(given.Sweep->From, given.Sweep->To, given.Sweep->Step);
    if (given.GrowTo) link.GrowTo = TargetLandOf(*given.GrowTo);
    if (given.Compare) link.Compare = ComparisonKindOf(*given.Compare);
    if (given.Pins) link.Pins = PinsOf(*given.Pins);
    return Object({{"fragment", Text(settings::LinkFragment(link))}});
  });
}

val ReadRangeAnswer(const GivenRange& range) {
  return Answer([&] { return RangeObject(RangeOf(range.From, range.To, range.Step)); });
}

val DefaultGrowthTargetAnswer(const GivenValue& acres) {
  return Answer([&] {
    return Object({{"target", Number(DefaultGrowthTarget(PlayersLandOf(acres)))}});
  });
}

val ReadLandFieldAnswer(const GivenValue& text) {
  return Answer([&] {
    const TypedLand land = LandFieldOf(text);
    // The value is given even when "why" is set, so the page has a land to use along with the
    // reason it was not taken as typed.
    return Object({{"value", Number(land.Value)},
                   {"why", land.Why ? Text(settings::WhyName(*land.Why)) : val::null()}});
  });
}

val PlanNamesAnswer(const GivenValue& query) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    return Object(
        {{"line", Text(settings::SettingsLine(settings))},
         {"table", Text(SuggestedFileName(words::kTableFileName, settings))},
         {"chart", Text(SuggestedFileName(words::kChartFileName, settings))},
         {"buildPlanTable", Text(SuggestedFileName(words::kBuildPlanTableFileName, settings))},
         {"buildPlanChart", Text(SuggestedFileName(words::kBuildPlanChartFileName, settings))}});
  });
}

val RunAnswer(const GivenValue& query) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    const RunOutcome outcome = RunOptimiser(ForRun(settings));
    val answer = FiguresObject(outcome);
    // The panel's figures go under a key of their own, so that the plain figures beside them stay
    // as --json gives them.
    answer.set("panel", PanelObject(RowOf(outcome), settings.ScienceMode));
    return answer;
  });
}

val GrowToAnswer(const GivenValue& query, const GivenValue& toAcres) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    // With own buildings the start is the gub's given mix, not the best one for its land, and the
    // target is read by a rule that depends on the settings. This answer alone has "share",
    // "keeping" and "why".
    if (settings.Own.Given) return OwnGrowToObject(settings, toAcres);
    const std::int32_t to = TargetLandOf(toAcres);
    const GrowthStep step = WhatToBuildNext(ForRun(settings), settings.Acres, to);
    return Object({{"from", FiguresObject(step.From)},
                   {"to", FiguresObject(step.To)},
                   {"build", BuildObject(step)}});
  });
}

val CompareAnswer(const GivenValue& query, const GivenValue& kindKey) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    // The settings are read before the kind, so when both are bad the refusal names the setting.
    val answer = ComparisonObject(ComparisonVariants(settings, ComparisonKindOf(kindKey)));
    answer.set("fileName", Text(SuggestedFileName(words::kComparisonFileName, settings)));
    return answer;
  });
}

val PinnedAnswer(const GivenValue& query, const GivenValue& pins) {
  return Answer([&] {
    // The current settings go in first because ComparisonObject and RowsInTurn measure the others
    // against index 0. A pin equal to them is kept as a row of its own, so the places still match
    // the page's pins, shifted by one.
    std::vector<GubSettings> variants{SettingsOf(query)};
    for (const GubSettings& pin : PinsOf(pins)) variants.push_back(pin);
    return ComparisonObject(variants);
  });
}

val PlanRowsAnswer(const GivenValue& query, const GivenValue& firstAcres, const GivenValue& step,
                   const GivenValue& count) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    return Object({{"csv", Text(PlanRowsCsv(settings, PlanBlockOf(firstAcres, step, count)))}});
  });
}

val BuildPlanRowsAnswer(const GivenValue& query, const GivenValue& firstAcres,
                        const GivenValue& step, const GivenValue& count,
                        const std::optional<GivenStepBefore>& before) {
  return Answer([&] {
    const GubSettings settings = SettingsOf(query);
    // The settings, the block and the step before are all read before the first step is made, so a
    // refusal comes before any of the plan's work.
    const PlanBlock block = PlanBlockOf(firstAcres, step, count);
    std::optional<StepBefore> stepBefore;
    if (before) stepBefore = StepBeforeOf(*before);
    const BuildPlanBlock made = BuildPlanRows(settings, block, stepBefore);
    // "next" is the last step's land and mix, which the page hands back as "before" to go on with
    // the following block.
    return Object({{"csv", Text(made.Csv)}, {"next", StepBeforeObject(made.Last)}});
  });
}

}  // namespace quorvel::web
