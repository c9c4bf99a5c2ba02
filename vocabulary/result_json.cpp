/*
 * Writes result rows and growth steps as JSON objects whose keys keep the order in which they are
 * added. GrowthStepJson builds on the other two functions.
 */
#include "result_json.h"

#include <variant>

namespace quorvel {

nlohmann::ordered_json ResultJson(const ResultRow& row) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ResultField& field : ResultFields(row)) {
    // Visiting the variant stores the value under its own type, so a number stays a number instead
    // of becoming text.
    std::visit([&](const auto& value) { json[field.Key] = value; }, field.Value);
  }
  json[kFoundKey] = row.HasResult();
  return json;
}

nlohmann::ordered_json BuildJson(const GrowthStep& step) {
  // The nullptr becomes a JSON null, so "build" is still present in a growth step, beside both
  // ends' figures.
  if (!step.From.HasResult() || !step.To.HasResult()) return nullptr;
  const BuildDifference& build = step.Build;
  return {{"ley_lines", build.LeyLines},  {"universities", build.Universities},
          {"libraries", build.Libraries}, {"houses", build.Houses},
          {"towers", build.Towers},       {"labs", build.Labs},
          {"power", build.Power}};
}

nlohmann::ordered_json GrowthStepJson(const GrowthStep& step) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["from"] = ResultJson(RowOf(step.From));
  json["to"] = ResultJson(RowOf(step.To));
  json["build"] = BuildJson(step);
  return json;
}

}  // namespace quorvel
