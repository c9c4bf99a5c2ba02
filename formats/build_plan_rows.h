#pragma once
// A build plan as a table: one step a row, as the command line's --sweep
// with the gub's own buildings prints it and a window saves it, byte for
// byte alike. Its columns: the step's mix (mix_rows.h) with "found", what
// the step builds on the step before under the keys of --grow-to's "build"
// with "build_" before them ("build_ley_lines", ..., "build_power"), and
// "keeping_cost", what keeping every building costs in power on the step's
// land. Where there is no figure (a step without a mix, or after one) the
// field is empty. RFC 4180, lines ending in "\n".

#include <string>
#include <vector>

#include "services/build_plan.h"

namespace quorvel {

inline constexpr const char* kBuildKeyPrefix = "build_";
inline constexpr const char* kKeepingCostKey = "keeping_cost";

std::string BuildPlanCsvHeader();
std::string BuildPlanCsvRow(const BuildPlanStep& step);
// The header and every step, in the plan's order.
std::string BuildPlanCsv(const std::vector<BuildPlanStep>& steps);

}  // namespace quorvel
