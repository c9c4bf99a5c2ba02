/*
 * Builds one line of JSON for each kind of result: a run, a growth step, a comparison row, the
 * player's own gub or a step of a build plan. Small helpers make the nested objects, and the
 * public functions assemble them and end the line. The ordered JSON type keeps keys as inserted,
 * so the order of the statements is the order of the output.
 */
#include "result_json.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "build_figures.h"
#include "build_plan_rows.h"
#include "comparison_rows.h"
#include "mix_rows.h"
#include "result_rows.h"
#include "services/power_change.h"

namespace quorvel {
namespace {

using Json = nlohmann::ordered_json;

// Figures by their keys, then "found": false for figures that are the
// zeros of no result.
Json FiguresObject(const std::vector<ResultField>& fields, bool found) {
  Json json = Json::object();
  for (const ResultField& field : fields) {
    // Visiting assigns the value in its own type, so a number stays a JSON number instead of
    // becoming text.
    std::visit([&](const auto& value) { json[std::string(field.Key)] = value; }, field.Value);
  }
  json[kFoundKey] = found;
  return json;
}

Json RunObject(const RunOutcome& outcome) {
  return FiguresObject(ResultFields(outcome), outcome.HasResult());
}

Json MixObject(const RunOutcome& mix) { return FiguresObject(MixFields(mix), mix.HasResult()); }

Json BuildObject(const GrowthStep& step) {
  // Null when either end lacks a result, since a difference from the zeros of no result would read
  // as real buildings to add or remove.
  if (!step.From.HasResult() || !step.To.HasResult()) return nullptr;
  Json build = Json::object();
  for (const BuildFigure& figure : BuildJsonFigures(step)) {
    build[std::string(figure.Figure->Key)] = figure.More;
  }
  return build;
}

Json BuildObject(const std::optional<GrowthStep>& step) {
  return step ? BuildObject(*step) : Json(nullptr);
}

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Called without an indent, dump puts everything on one line and escapes line breaks inside
// strings, so the only raw one is the end added here.
std::string Line(const Json& json) { return json.dump() + "\n"; }

}  // namespace

std::string JsonLine(const RunOutcome& outcome) { return Line(RunObject(outcome)); }

std::string JsonLine(const GrowthStep& step) {
  Json json = Json::object();
  json["from"] = RunObject(step.From);
  json["to"] = RunObject(step.To);
  json["build"] = BuildObject(step);
  return Line(json);
}

std::string ComparisonJsonLine(std::string_view label, const ComparisonRow& row) {
  Json json = Json::object();
  json[kVariantKey] = label;
  // Merges the run's keys into this object instead of nesting them, after the variant and before
  // the changes.
  json.update(RunObject(row.Outcome));
  json[kPowerChangeKey] = row.PowerChange ? Json(*row.PowerChange) : nullptr;
  // Written as a string, because a leading plus as in "+12.3" is not valid in a JSON number.
  json[kPercentChangeKey] = row.PercentTenths ? Json(PercentField(row)) : nullptr;
  return Line(json);
}

std::string OwnGubJsonLine(const OwnGubStanding& standing,
                           const std::optional<KeptGrowth>& growth) {
  Json json = Json::object();
  json["own"] = MixObject(standing.Own);
  json["best"] = MixObject(standing.Best);
  json["share_percent"] =
      standing.ShareTenths ? Json(TenthsText(*standing.ShareTenths, ".")) : Json(nullptr);
  json["change"] = BuildObject(standing.Change);
  // Without a growth these four keys are absent altogether; with one, a missing build or keeping
  // cost is present as null.
  if (growth) {
    json["kept"] = MixObject(growth->Kept);
    json["build"] = BuildObject(growth->Build);
    json["target_best"] = MixObject(growth->Best);
    json[kKeepingCostKey] = OrNull(growth->KeepingCost);
  }
  return Line(json);
}

std::string BuildPlanStepJsonLine(const BuildPlanStep& step) {
  Json json = MixObject(step.Mix);
  json["build"] = BuildObject(step.Build);
  json[kKeepingCostKey] = OrNull(step.KeepingCost);
  return Line(json);
}

}  // namespace quorvel
