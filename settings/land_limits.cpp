/*
 * Clamps lands to the permitted range and checks the parts of a plan's range.
 */
#include "land_limits.h"

#include <algorithm>

namespace quorvel {

std::int32_t ClampedLand(std::int64_t acres) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(acres, kSmallestLand, kLargestLand));
}

std::int32_t DefaultGrowthTarget(std::int32_t land) {
  // Widened before multiplying so the product cannot overflow: 25001 gives 37501, rounded down,
  // and 400000 gives 600000, clamped to 500000.
  return ClampedLand(static_cast<std::int64_t>(land) * 3 / 2);
}

LandRangeFault CheckLandRange(std::int64_t from, std::int64_t to, std::int64_t step) {
  if (!IsLand(from)) return LandRangeFault::FromIsNoLand;
  if (!IsLand(to)) return LandRangeFault::ToIsNoLand;
  if (step < kSmallestLandStep || step > kLargestLandStep) return LandRangeFault::StepOutOfRange;
  if (to < from) return LandRangeFault::ToBelowFrom;
  return LandRangeFault::None;
}

}  // namespace quorvel
