#pragma once
// The lands a player can have and the rule of a range of lands to plan
// over. A run itself takes any land; these are what the command line, the
// planner and the web page offer and check.

#include <cstdint>

#include "services/growth_plan.h"

namespace quorvel {

inline constexpr std::int32_t kSmallestLand = 10000;
inline constexpr std::int32_t kLargestLand = 500000;

// A plan steps by at least one acre and at most the largest land.
inline constexpr std::int32_t kSmallestLandStep = 1;
inline constexpr std::int32_t kLargestLandStep = kLargestLand;
inline constexpr std::int32_t kDefaultLandStep = 1000;

constexpr bool IsLand(std::int64_t acres) {
  return acres >= kSmallestLand && acres <= kLargestLand;
}

// The nearest land a player can have.
std::int32_t ClampedLand(std::int64_t acres);

// Where a player growing from this land usually looks: half as much again.
std::int32_t DefaultGrowthTarget(std::int32_t land);

// What is wrong with a range of lands, in the order the parts are checked.
enum class LandRangeFault { None, FromIsNoLand, ToIsNoLand, StepOutOfRange, ToBelowFrom };

// A range is From, To and a step: two lands, From not above To, and a step
// from kSmallestLandStep to kLargestLandStep.
LandRangeFault CheckLandRange(std::int64_t from, std::int64_t to, std::int64_t step);

}  // namespace quorvel
