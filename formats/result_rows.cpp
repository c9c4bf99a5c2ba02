#include "result_rows.h"

#include <stdexcept>

#include "vocabulary/result_figures.h"

namespace quorvel {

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

ResultField ResultFieldAt(const ResultRow& row, std::size_t index) {
  switch (index) {
    case 0:
      return {"acres", row.Acres};
    case 1:
      return {"power", row.Power};
    case 2:
      return {"mages", row.Mages};
    case 3:
      return {"scientists", row.Scientists};
    case 4:
      return {"ley_lines", row.LeyLines};
    case 5:
      return {"universities", row.Universities};
    case 6:
      return {"libraries", row.Libraries};
    case 7:
      return {"houses", row.Houses};
    case 8:
      return {"towers", row.Towers};
    case 9:
      return {"labs", row.Labs};
    case 10:
      return {"fixed_buildings", row.FixedBuildings};
    case 11:
      return {"level", row.Level};
    case 12:
      return {"evaluations", row.Evaluations};
    case 13:
      return {"thousands", ThousandsOfAcres(row.Acres)};
    case 14:
      return {"ratio", RatioText(row.Power, row.Acres, ".")};
    default:
      throw std::out_of_range("a result row has 15 fields");
  }
}

std::vector<ResultField> ResultFields(const ResultRow& row) {
  std::vector<ResultField> fields;
  fields.reserve(kResultFieldCount);
  for (std::size_t i = 0; i < kResultFieldCount; ++i) fields.push_back(ResultFieldAt(row, i));
  return fields;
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

std::string FoundText(bool found) { return found ? "true" : "false"; }

std::string CsvHeader() {
  std::string header;
  for (const ResultField& field : ResultFields(ResultRow{})) {
    header += std::string(field.Key) + ",";
  }
  return header + kFoundKey + "\n";
}

std::string CsvRow(const ResultRow& row) {
  std::string text;
  for (const ResultField& field : ResultFields(row)) text += FieldText(field) + ",";
  return text + FoundText(row.HasResult()) + "\n";
}

std::string CsvRow(const RunOutcome& outcome) { return CsvRow(RowOf(outcome)); }

}  // namespace quorvel
