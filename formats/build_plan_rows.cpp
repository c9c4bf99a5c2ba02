#include "build_plan_rows.h"

#include "build_figures.h"
#include "mix_rows.h"

namespace quorvel {

std::string BuildPlanCsvHeader() {
  std::string header = MixCsvColumns();
  for (const BuildFigure& figure : BuildJsonFigures(GrowthStep{})) {
    header += "," + std::string(kBuildKeyPrefix) + std::string(figure.Figure->Key);
  }
  return header + "," + kKeepingCostKey + "\n";
}

std::string BuildPlanCsvRow(const BuildPlanStep& step) {
  std::string row = MixCsvCells(step.Mix);
  for (const BuildFigure& figure : BuildJsonFigures(step.Build.value_or(GrowthStep{}))) {
    row += "," + (step.Build ? std::to_string(figure.More) : std::string());
  }
  return row + "," + (step.KeepingCost ? std::to_string(*step.KeepingCost) : std::string()) + "\n";
}

std::string BuildPlanCsv(const std::vector<BuildPlanStep>& steps) {
  std::string csv = BuildPlanCsvHeader();
  for (const BuildPlanStep& step : steps) csv += BuildPlanCsvRow(step);
  return csv;
}

}  // namespace quorvel
