/*
 * Writes a build plan as CSV and describes the same columns for a table on screen. Header, cells
 * and column list each walk the mix's fields, then the built figures, then the keeping cost, so a
 * change to one order must reach all three. The overloads taking steps first reduce each to its
 * row, so both kinds of input go through the same cell code.
 */
#include "build_plan_rows.h"

#include "build_figures.h"
#include "mix_rows.h"
#include "vocabulary/own_gub_words.h"

namespace quorvel {
namespace {

// What the step builds, figure by figure: the figures alone (their keys and
// order) where the step has none.
std::vector<BuildFigure> BuiltFigures(const BuildPlanRow& row) {
  // Without a row before, the differences are taken from an empty row and mean nothing; callers
  // must test Before before using More.
  return BuildJsonFigures(row.Before.value_or(ResultRow{}), row.Mix);
}

std::vector<BuildPlanColumn> MakeColumns() {
  std::vector<BuildPlanColumn> columns;
  for (const ResultField& field : MixFields(ResultRow{})) {
    columns.push_back({std::string(field.Key), FindFigure(field.Key), false});
  }
  for (const BuildFigure& figure : BuiltFigures(BuildPlanRow{})) {
    columns.push_back({kBuildKeyPrefix + std::string(figure.Figure->Key), figure.Figure, true});
  }
  columns.push_back({kKeepingCostKey, nullptr, false});
  return columns;
}

}  // namespace

std::string BuildPlanCsvHeader() {
  std::string header = MixCsvColumns();
  for (const BuildFigure& figure : BuiltFigures(BuildPlanRow{})) {
    header += ",";
    header += kBuildKeyPrefix;
    header += figure.Figure->Key;
  }
  return header + "," + kKeepingCostKey + "\n";
}

std::string BuildPlanCsvRow(const BuildPlanRow& row) {
  std::string text = MixCsvCells(row.Mix);
  for (const BuildFigure& figure : BuiltFigures(row)) {
    text += ",";
    // The comma is written even when the figure is left out, which keeps later fields under their
    // headings.
    if (row.Before) text += std::to_string(figure.More);
  }
  return text + "," + (row.KeepingCost ? std::to_string(*row.KeepingCost) : std::string()) + "\n";
}

std::string BuildPlanCsvRow(const BuildPlanStep& step) {
  return BuildPlanCsvRow(BuildPlanRowOf(step));
}

std::string BuildPlanCsv(const std::vector<BuildPlanRow>& rows) {
  std::string csv = BuildPlanCsvHeader();
  for (const BuildPlanRow& row : rows) csv += BuildPlanCsvRow(row);
  return csv;
}

std::string BuildPlanCsv(const std::vector<BuildPlanStep>& steps) {
  std::string csv = BuildPlanCsvHeader();
  for (const BuildPlanStep& step : steps) csv += BuildPlanCsvRow(step);
  return csv;
}

std::span<const BuildPlanColumn> BuildPlanColumns() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<BuildPlanColumn> columns = MakeColumns();
  return columns;
}

std::string BuildPlanHeading(const BuildPlanColumn& column) {
  // The keeping cost has no figure to take a name from, so this test must precede the dereference
  // below.
  if (column.Figure == nullptr) return std::string(words::kKeepingCostHeading);
  std::string heading(column.Figure->Name);
  if (column.Built) heading += words::kBuiltHeadingAfter;
  return heading;
}

}  // namespace quorvel
