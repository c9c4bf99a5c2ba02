#pragma once
// The line on standard error for a run that found no mix: a script gets a
// code of its own (kExitNoResult) and a person reads here which land had none.

#include <cstdint>
#include <optional>
#include <string>

#include "rows_printed.h"
#include "services/build_difference.h"
#include "services/own_gub.h"

namespace quorvel::cli {

// A single run's land had no mix.
std::string NoResultOfRun(std::int32_t acres);

// One end of a growth step, or both, had no mix (at least one must not).
std::string NoResultOfGrowth(const GrowthStep& step);

// A comparison's own settings had no mix at the land (its variants may have).
std::string NoResultOfComparison(std::int32_t acres);

// The gub's own buildings, the best mix on their land or, growing, the best
// that keeps them had no mix; empty when every one of them has one.
std::string NoResultOfOwnGub(const OwnGubStanding& standing,
                             const std::optional<KeptGrowth>& growth);

// Some of a build plan's steps had no mix; the first of them.
std::string NoResultOfBuildPlan(const RowsPrinted& steps);

// Some of a sweep's sizes had no mix; the first of them, in land order.
std::string NoResultOfSweep(const RowsPrinted& sizes);

}  // namespace quorvel::cli
