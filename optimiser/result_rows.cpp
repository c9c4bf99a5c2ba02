/*
 * Flattens a run's outcome into a row, then into an ordered list of keyed fields, from which the
 * CSV header and lines are built. Because both walk the same ResultFields list, a field added
 * there appears in the header and in every line at the same position. Thousands and ratio are not
 * stored in the row but derived when the list is made.
 */
#include "result_rows.h"

#include "result_figures.h"

namespace quorvel {

// Level selects the entry of the three per-level arrays, so it must lie in 0 to 100. The counts
// are copied as computed, without the research mode's changes to ley lines and labs.
ResultRow RowOf(const RunOutcome& outcome) {
  const OptimiserResult& r = outcome.Result;
  return {.Acres = outcome.Acres,
          .Power = r.BestPower,
          .Mages = r.BestMages,
          .Scientists = r.BestScientists,
          .LeyLines = outcome.LeyLines(),
          .Universities = outcome.Universities(),
          .Libraries = outcome.Libraries(),
          .Houses = r.BestHouses,
          .Towers = r.BestTowers,
          .Labs = r.BestLabs,
          .FixedBuildings = r.BestFixedBuildings,
          .Level = outcome.Level,
          .Evaluations = outcome.EvaluationsDone};
}

std::vector<ResultField> ResultFields(const ResultRow& row) {
  return {{"acres", row.Acres},
          {"power", row.Power},
          {"mages", row.Mages},
          {"scientists", row.Scientists},
          {"ley_lines", row.LeyLines},
          {"universities", row.Universities},
          {"libraries", row.Libraries},
          {"houses", row.Houses},
          {"towers", row.Towers},
          {"labs", row.Labs},
          {"fixed_buildings", row.FixedBuildings},
          {"level", row.Level},
          {"evaluations", row.Evaluations},
          {"thousands", ThousandsOfAcres(row.Acres)},
          {"ratio", RatioText(row.Power, row.Acres, ".")}};
}

std::vector<ResultField> ResultFields(const RunOutcome& outcome) {
  return ResultFields(RowOf(outcome));
}

std::string FieldText(const ResultField& field) {
  if (const auto* number = std::get_if<std::int32_t>(&field.Value)) {
    return std::to_string(*number);
  }
  return std::get<std::string>(field.Value);
}

std::string CsvHeader() {
  std::string header;
  // Only the keys are used, and they do not depend on the row's values.
  for (const ResultField& field : ResultFields(ResultRow{})) {
    header += (header.empty() ? "" : ",") + std::string(field.Key);
  }
  return header + "\n";
}

// Fields are joined without quoting, which works because the ratio is made with "." whatever the
// user's separator is.
std::string CsvRow(const ResultRow& row) {
  std::string text;
  for (const ResultField& field : ResultFields(row)) {
    if (!text.empty()) text += ",";
    text += FieldText(field);
  }
  return text + "\n";
}

std::string CsvRow(const RunOutcome& outcome) { return CsvRow(RowOf(outcome)); }

}  // namespace quorvel
