#pragma once
// The lands the growth planner takes, as the command line and the main
// window's land field take them, and the defaults of its range.

#include <algorithm>
#include <cstdint>

#include "optimiser/optimiser_inputs.h"

namespace planner {

using quorvel::kLargestLand;
using quorvel::kSmallestLand;
inline constexpr std::int32_t kDefaultStep = 1000;

inline bool IsLand(std::int64_t acres) { return acres >= kSmallestLand && acres <= kLargestLand; }

inline std::int32_t ClampedLand(std::int64_t acres) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(acres, kSmallestLand, kLargestLand));
}

// The default target of a plan: half as much land again.
inline std::int32_t DefaultTarget(std::int32_t currentLand) {
  return ClampedLand(static_cast<std::int64_t>(currentLand) * 3 / 2);
}

}  // namespace planner
