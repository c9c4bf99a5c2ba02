#pragma once
// A settings source that an owner thread keeps up to date while runs on
// other threads read it: every read takes the whole value under a lock, and
// none waits for the owner's thread, so a run reads its settings thousands
// of times without slowing down.

#include <mutex>

#include "optimiser_inputs.h"

namespace quorvel {

class LockedOptimiserInputs : public OptimiserInputs {
 public:
  explicit LockedOptimiserInputs(const OptimiserSettings& initial = {});

  // Owner's side: every setting at once, in one step.
  void Publish(const OptimiserSettings& settings);

  OptimiserSettings Current(SettingRead read) const override;

 private:
  mutable std::mutex mutex_;
  OptimiserSettings settings_;
};

}  // namespace quorvel
