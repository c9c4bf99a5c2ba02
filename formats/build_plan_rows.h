#pragma once
// A build plan as a table: one step a row, as the command line's --sweep
// with the gub's own buildings prints it and a window saves it, byte for
// byte alike. Its columns: the step's mix (mix_rows.h) with "found", what
// the step builds on the step before under the keys of --grow-to's "build"
// with "build_" before them ("build_ley_lines", ..., "build_power"), and
// "keeping_cost", what keeping every building costs in power on the step's
// land. Where there is no figure (a step without a mix, or after one) the
// field is empty. RFC 4180, lines ending in "\n". A step is written from
// what a table keeps of it (services/build_plan_row.h), so that a window's
// table saves the bytes the command line prints.

#include <span>
#include <string>
#include <vector>

#include "services/build_plan.h"
#include "services/build_plan_row.h"
#include "vocabulary/result_figure_table.h"

namespace quorvel {

inline constexpr const char* kBuildKeyPrefix = "build_";
inline constexpr const char* kKeepingCostKey = "keeping_cost";

std::string BuildPlanCsvHeader();
std::string BuildPlanCsvRow(const BuildPlanRow& row);
std::string BuildPlanCsvRow(const BuildPlanStep& step);
// The header and every step, in the plan's order.
std::string BuildPlanCsv(const std::vector<BuildPlanRow>& rows);
std::string BuildPlanCsv(const std::vector<BuildPlanStep>& steps);

// A column of the plan's table as the window and the page show it: a
// column of the CSV but the found mark.
struct BuildPlanColumn {
  std::string Key;  // the CSV's
  // The mix's figure, or the figure the step builds more of; none for what
  // keeping every building costs.
  const ResultFigure* Figure = nullptr;
  bool Built = false;  // Figure is what the step builds more of
};

// The columns in the CSV's order.
std::span<const BuildPlanColumn> BuildPlanColumns();

// The Czech heading of a column: the figure's name, "Siločáry navíc" for
// what the step builds, "Cena zachování" for what keeping costs.
std::string BuildPlanHeading(const BuildPlanColumn& column);

}  // namespace quorvel
