/*
 * Turns a result row into named fields and into CSV text. The header and the rows both walk
 * InRowOrder with the same Shown::JsonAndCsv choice, so each key stays above its value. A
 * RunOutcome is first reduced to a ResultRow by RowOf.
 */
#include "result_rows.h"

namespace quorvel {

std::vector<ResultField> ResultFields(const ResultRow& row) {
  std::vector<ResultField> fields;
  for (const ResultFigure* figure : InRowOrder(Shown::JsonAndCsv)) {
    fields.push_back({figure->Key, figure->ValueOf(row, ".")});
  }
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
  for (const ResultFigure* figure : InRowOrder(Shown::JsonAndCsv)) {
    header += figure->Key;
    header += ',';
  }
  return header + kFoundKey + "\n";
}

std::string CsvRow(const ResultRow& row) {
  std::string text;
  // Each field ends with a comma because the found mark follows. Values go out unquoted, so a
  // comma inside one would shift the columns.
  for (const ResultField& field : ResultFields(row)) text += FieldText(field) + ",";
  return text + FoundText(row.HasResult()) + "\n";
}

std::string CsvRow(const RunOutcome& outcome) { return CsvRow(RowOf(outcome)); }

std::string Csv(const std::vector<ResultRow>& rows) {
  std::string text = CsvHeader();
  for (const ResultRow& row : rows) text += CsvRow(row);
  return text;
}

}  // namespace quorvel
