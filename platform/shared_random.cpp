#include "shared_random.h"

#include <cassert>

#include "day_clock.h"

namespace platform {
namespace {

std::uint32_t gRandSeed = 0;

}  // namespace

void Randomize() { gRandSeed = CurrentDayClock().UtcMillisecondsOfDay(); }

std::int32_t Random(std::int32_t range) {
  assert(range > 0);
  // Unsigned arithmetic wraps modulo 2^32 by definition, which is the step.
  gRandSeed = gRandSeed * 134775813u + 1u;
  const std::uint64_t product =
      static_cast<std::uint64_t>(gRandSeed) * static_cast<std::uint64_t>(range);
  return static_cast<std::int32_t>(product >> 32);
}

std::uint32_t RandSeed() { return gRandSeed; }

void SetRandSeed(std::uint32_t seed) { gRandSeed = seed; }

}  // namespace platform
