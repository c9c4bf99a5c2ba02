#include "result_json.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "build_figures.h"
#include "comparison_rows.h"
#include "result_rows.h"

namespace quorvel {
namespace {

using Json = nlohmann::ordered_json;

Json RunObject(const RunOutcome& outcome) {
  Json json = Json::object();
  for (const ResultField& field : ResultFields(outcome)) {
    std::visit([&](const auto& value) { json[std::string(field.Key)] = value; }, field.Value);
  }
  json[kFoundKey] = outcome.HasResult();
  return json;
}

Json BuildObject(const GrowthStep& step) {
  if (!step.From.HasResult() || !step.To.HasResult()) return nullptr;
  Json build = Json::object();
  for (const BuildFigure& figure : BuildJsonFigures(step)) {
    build[std::string(figure.Figure->Key)] = figure.More;
  }
  return build;
}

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
  json.update(RunObject(row.Outcome));
  json[kPowerChangeKey] = row.PowerChange ? Json(*row.PowerChange) : nullptr;
  json[kPercentChangeKey] = row.PercentTenths ? Json(PercentField(row)) : nullptr;
  return Line(json);
}

}  // namespace quorvel
