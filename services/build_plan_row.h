#pragma once
// What a table keeps of a build plan's step: the figures of its mix and of
// the mix of the step before, which say what the step builds, and what
// keeping every building costs, without the per-level history of the four
// runs a step carries (a plan of many steps keeps one row a step).

#include <cstdint>
#include <optional>

#include "build_plan.h"
#include "result_row.h"

namespace quorvel {

struct BuildPlanRow {
  ResultRow Mix;
  // The mix the step builds on (the step's own mix at the first step); none
  // where the step has no figures of what it builds (BuildPlanStep::Build).
  std::optional<ResultRow> Before;
  std::optional<std::int64_t> KeepingCost;

  bool HasResult() const { return Mix.HasResult(); }

  friend bool operator==(const BuildPlanRow&, const BuildPlanRow&) = default;
};

BuildPlanRow BuildPlanRowOf(const BuildPlanStep& step);

}  // namespace quorvel
