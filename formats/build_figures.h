#pragma once
// What to build next, figure by figure: for each building the result-figure
// table lists under "Co postavit", how many more the mix at the land grown
// to has than the mix at the land grown from (or, growing down, fewer), and
// then the power gained. The command line's text and --grow-to JSON, the
// planner's "Co postavit" and the web page's all list it from here.

#include <cstdint>
#include <vector>

#include "services/build_difference.h"
#include "vocabulary/result_figure_table.h"

namespace quorvel {

struct BuildFigure {
  const ResultFigure* Figure;
  std::int64_t More;  // "to" less "from", wide enough for any two 32-bit figures

  friend bool operator==(const BuildFigure&, const BuildFigure&) = default;
};

// The figure's "to" less its "from", at each run's last level.
std::int64_t MoreOf(const ResultFigure& figure, const GrowthStep& step);
// The same of two rows a table keeps (a build plan's step and the one before).
std::int64_t MoreOf(const ResultFigure& figure, const ResultRow& from, const ResultRow& to);

// The buildings in the result panel's order, then the power: the lines of
// "Co postavit".
std::vector<BuildFigure> BuildFigures(const GrowthStep& step);
// The same in the order of the JSON's "build": the buildings in the table's
// order, then the power.
std::vector<BuildFigure> BuildJsonFigures(const GrowthStep& step);
std::vector<BuildFigure> BuildJsonFigures(const ResultRow& from, const ResultRow& to);

// Whether a figure of those lists is the power, which ends them as the
// panel's sentence ends its lines.
bool IsPowerGained(const BuildFigure& figure);

}  // namespace quorvel
