#include "page_runs.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "json_text.h"
#include "optimiser/build_difference.h"
#include "optimiser/result_figures.h"
#include "optimiser/run_optimiser.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/run_failure.h"

namespace quorvel::web {
namespace {

// A Czech page writes the ratio with a decimal comma.
constexpr std::string_view kPageDecimalSeparator = ",";

// Every answer goes through here: a failure of the run becomes the window's
// message with its reason, never an empty or half-written answer.
std::string Answer(const std::function<std::string()>& question) {
  try {
    return question();
  } catch (const std::exception& e) {
    return JsonObject().Add("error", RunFailureText(e.what())).Text();
  }
}

// What the result panel shows besides the command line's figures.
std::string PanelObject(const RunOutcome& outcome, ResearchMode mode) {
  const ResultRow row = RowOf(outcome);
  return JsonObject()
      .Add("ley_lines", std::int64_t{ShownLeyLines(row.LeyLines, row.Labs, mode)})
      .Add("labs", std::int64_t{ShownLabs(row.Labs, mode)})
      .Add("ratio", RatioText(row.Power, row.Acres, kPageDecimalSeparator))
      .Text();
}

std::string BuildObject(const GrowthStep& step) {
  // A difference taken from the zeros of no result would pass for advice.
  if (!step.From.HasResult() || !step.To.HasResult()) return "null";
  const BuildDifference& build = step.Build;
  return JsonObject()
      .Add("ley_lines", build.LeyLines)
      .Add("universities", build.Universities)
      .Add("libraries", build.Libraries)
      .Add("houses", build.Houses)
      .Add("towers", build.Towers)
      .Add("labs", build.Labs)
      .Add("power", build.Power)
      .Text();
}

}  // namespace

std::string RunJson(const PageSettings& page) {
  return Answer([&] {
    const RunOutcome outcome = RunOptimiser(SettingsOf(page));
    return ResultObject(RowOf(outcome))
        .AddRaw("panel", PanelObject(outcome, ResearchOf(page)))
        .Text();
  });
}

std::string GrowToJson(const PageSettings& page, std::int32_t toAcres) {
  return Answer([&] {
    const OptimiserSettings settings = SettingsOf(page);
    const GrowthStep step = WhatToBuildNext(settings, settings.Acres, toAcres);
    return JsonObject()
        .AddRaw("from", ResultObject(RowOf(step.From)).Text())
        .AddRaw("to", ResultObject(RowOf(step.To)).Text())
        .AddRaw("build", BuildObject(step))
        .Text();
  });
}

std::string PlanRowsJson(const PageSettings& page, std::int32_t firstAcres, std::int32_t step,
                         std::int32_t count) {
  return Answer([&] {
    OptimiserSettings settings = SettingsOf(page);
    std::string csv;
    for (std::int32_t i = 0; i < count; ++i) {
      settings.Acres = static_cast<std::int32_t>(firstAcres + std::int64_t{i} * step);
      if (!IsLand(settings.Acres))
        throw std::invalid_argument("a planned land is out of its limits");
      csv += CsvRow(RunOptimiser(settings));
    }
    return JsonObject().Add("csv", csv).Text();
  });
}

}  // namespace quorvel::web
