#pragma once
// The line on standard error for a run that found no mix: a script gets a
// code of its own (kExitNoResult) and a person reads here which land had none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// stepsWithout of a build plan's steps had no mix; the first of them.
std::string NoResultOfBuildPlan(std::int64_t stepsWithout, std::int64_t steps,
                                const std::vector<std::int32_t>& firstLandsWithout);

// sizesWithout of a sweep's sizes had no mix; the first of them, in land order.
std::string NoResultOfSweep(std::int64_t sizesWithout, std::int64_t sizes,
                            const std::vector<std::int32_t>& firstLandsWithout);

}  // namespace quorvel::cli
