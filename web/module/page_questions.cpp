#include "page_questions.h"

#include <exception>
#include <functional>

#include "optimiser/build_difference.h"
#include "optimiser/result_figures.h"
#include "optimiser/run_optimiser.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/land_range_text.h"
#include "vocabulary/link_text.h"
#include "vocabulary/option_names.h"
#include "vocabulary/result_json.h"
#include "vocabulary/run_failure.h"
#include "vocabulary/setting_rules.h"
#include "vocabulary/settings_json.h"
#include "vocabulary/whole_number.h"

namespace quorvel::web {
namespace {

using Json = nlohmann::ordered_json;
using settings::BadValues;
using settings::kWholeSettingsKey;
using settings::SettingRefused;

// A Czech page writes the ratio with a decimal comma.
constexpr std::string_view kPageDecimalSeparator = ",";

// Typed text may be anything: bytes that are no UTF-8 are written as the
// replacement character rather than failing the answer.
std::string Text(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every answer goes through here: a refused input names what was refused,
// a failure of the run becomes the window's message with its reason, never
// an empty or half-written answer.
std::string Answer(const std::function<Json()>& question) {
  try {
    return Text(question());
  } catch (const SettingRefused& e) {
    return Text({{"error", e.what()}, {"setting", e.Key()}});
  } catch (const std::exception& e) {
    return Text({{"error", RunFailureText(e.what())}});
  }
}

GubSettings SettingsOf(const GivenValue& settings, BadValues badValues) {
  const std::string& text = TextOf(settings, kWholeSettingsKey, "the settings");
  return settings::ReadSettingsJson(text, badValues).Settings;
}

Json CorrectionsJson(const std::vector<settings::Correction>& corrections) {
  Json list = Json::array();
  for (const settings::Correction& correction : corrections) {
    list.push_back({{"key", correction.Key},
                    {"given", correction.Given},
                    {"used", correction.Used},
                    {"why", settings::WhyName(correction.Why)},
                    {"message", correction.Message}});
  }
  return list;
}

Json RangeJson(const std::optional<LandRange>& range) {
  if (!range) return nullptr;
  return {{"from", range->From}, {"to", range->To}, {"step", range->Step}};
}

Json LandJson(const std::optional<std::int32_t>& land) {
  if (!land) return nullptr;
  return *land;
}

// The range of a link the page wrote: an object of three whole numbers the
// range rule accepts.
std::optional<LandRange> RangeOf(const Json& json) {
  if (json.is_null()) return std::nullopt;
  const auto part = [&](const char* name) {
    return json.is_object() && json.contains(name) ? Text(json.at(name)) : "";
  };
  const LandRangeReading reading =
      ReadLandRange(part("from") + ":" + part("to") + ":" + part("step"));
  if (!reading.Range) throw SettingRefused(std::string(options::kSweep), reading.Refusal);
  return reading.Range;
}

std::optional<std::int32_t> TargetOf(const Json& json) {
  if (json.is_null()) return std::nullopt;
  const std::string text = json.is_string() ? json.get<std::string>() : Text(json);
  return WholeNumberOf(GivenValue::OfText(text), options::kGrowTo,
                       settings::OptionName(options::kGrowTo), kSmallestLand, kLargestLand);
}

// What the result panel shows besides the command line's figures.
Json PanelJson(const RunOutcome& outcome, ResearchMode mode) {
  const ResultRow row = RowOf(outcome);
  return {{"ley_lines", ShownLeyLines(row.LeyLines, row.Labs, mode)},
          {"labs", ShownLabs(row.Labs, mode)},
          {"ratio", RatioText(row.Power, row.Acres, kPageDecimalSeparator)}};
}

}  // namespace

std::string ReadLinkAnswer(const GivenValue& fragment) {
  return Answer([&] {
    const settings::LinkReading reading =
        settings::ReadLink(TextOf(fragment, "fragment", "the link"));
    const settings::LinkSettings& link = reading.Link;
    return Json{{"settings", settings::SettingsJson(link.Settings)},
                {"sweep", RangeJson(link.Sweep)},
                {"growTo", LandJson(link.GrowTo)},
                {"range", RangeJson(link.Sweep.value_or(DefaultLandRange(link.Settings.Acres)))},
                {"fragment", settings::LinkFragment(link)},
                {"corrections", CorrectionsJson(reading.Corrections)}};
  });
}

std::string ReadLandFieldAnswer(const GivenValue& text) {
  return Answer([&] {
    const WholeNumber land =
        ReadWholeNumber(TextOf(text, "land", "a land"), kSmallestLand, kLargestLand);
    const bool number = land.Reading != NumberReading::NotWhole;
    return Json{{"value", number ? land.Value : std::int64_t{kSmallestLand}},
                {"why", land.Reading == NumberReading::Whole
                            ? Json()
                            : Json(settings::WhyName(number ? settings::Why::OutOfRange
                                                            : settings::Why::NotWhole))}};
  });
}

std::string ReadFormAnswer(const GivenValue& form) {
  return Answer([&] {
    const settings::JsonReading reading = settings::ReadSettingsJson(
        TextOf(form, kWholeSettingsKey, "the form"), BadValues::LowerLimit);
    return Json{{"settings", settings::SettingsJson(reading.Settings)},
                {"corrections", CorrectionsJson(reading.Corrections)}};
  });
}

std::string WriteLinkAnswer(const GivenValue& link) {
  return Answer([&] {
    const std::string& text = TextOf(link, "link", "the link");
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("settings")) {
      throw SettingRefused("link", "the link is one JSON object with its settings");
    }
    settings::LinkSettings written;
    written.Settings =
        settings::ReadSettingsJson(Text(json.at("settings")), BadValues::Refused).Settings;
    written.Sweep = RangeOf(json.value("sweep", Json()));
    written.GrowTo = TargetOf(json.value("growTo", Json()));
    return Json{{"fragment", settings::LinkFragment(written)}};
  });
}

std::string RunAnswer(const GivenValue& settings) {
  return Answer([&] {
    const GubSettings gub = SettingsOf(settings, BadValues::Refused);
    const RunOutcome outcome = RunOptimiser(ForRun(gub));
    Json json = ResultJson(RowOf(outcome));
    json["panel"] = PanelJson(outcome, gub.ScienceMode);
    return json;
  });
}

std::string GrowToAnswer(const GivenValue& settings, const GivenValue& toAcres) {
  return Answer([&] {
    const GubSettings gub = SettingsOf(settings, BadValues::Refused);
    const std::int32_t to =
        WholeNumberOf(toAcres, options::kGrowTo, settings::OptionName(options::kGrowTo),
                      kSmallestLand, kLargestLand);
    return GrowthStepJson(WhatToBuildNext(ForRun(gub), gub.Acres, to));
  });
}

std::string PlanRowsAnswer(const GivenValue& settings, const GivenValue& firstAcres,
                           const GivenValue& step, const GivenValue& count) {
  return Answer([&] {
    OptimiserSettings run = ForRun(SettingsOf(settings, BadValues::Refused));
    const std::int32_t first = WholeNumberOf(firstAcres, "sweep-from", "the plan's first land",
                                             kSmallestLand, kLargestLand);
    const std::int32_t by =
        WholeNumberOf(step, "sweep-step", "the plan's step", kSmallestLandStep, kLargestLandStep);
    // No more lands than the range holds from the first by the step.
    const std::int64_t lands = (kLargestLand - first) / by + 1;
    const std::int32_t many =
        WholeNumberOf(count, "sweep-count", "the plan's number of lands", 1, lands);
    std::string csv;
    for (std::int32_t i = 0; i < many; ++i) {
      run.Acres = static_cast<std::int32_t>(first + std::int64_t{i} * by);
      csv += CsvRow(RunOptimiser(run));
    }
    return Json{{"csv", csv}};
  });
}

}  // namespace quorvel::web
