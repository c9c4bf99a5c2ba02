/*
 * Publish and Current each copy the whole value under one mutex, so no read mixes two
 * publications.
 */
#include "locked_optimiser_inputs.h"

namespace quorvel {

LockedOptimiserInputs::LockedOptimiserInputs(const OptimiserSettings& initial)
    : settings_(initial) {}

void LockedOptimiserInputs::Publish(const OptimiserSettings& settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

OptimiserSettings LockedOptimiserInputs::Current(SettingRead) const {
  std::lock_guard lock(mutex_);
  // The returned copy is complete before the guard's destructor unlocks the mutex.
  return settings_;
}

}  // namespace quorvel
