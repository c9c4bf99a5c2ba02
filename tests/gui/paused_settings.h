#pragma once
// A settings mirror for the window that holds a run still at a chosen
// candidate until the test lets it go on: a test can then act in the middle
// of a run at a known moment, however fast or slow the machine is.

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "optimiser/locked_optimiser_inputs.h"

namespace testing_support {

class PausedSettings : public quorvel::LockedOptimiserInputs {
 public:
  // The run that reads the candidate-th mage power factor (one per candidate
  // of a full search, counted over every run reading this mirror) waits there.
  explicit PausedSettings(std::int64_t candidate) : pauseAt_(candidate) {}
  ~PausedSettings() override { Resume(); }

  quorvel::OptimiserSettings Current(quorvel::SettingRead read) const override {
    if (read != quorvel::SettingRead::MagePowerFactor) return LockedOptimiserInputs::Current(read);
    std::unique_lock lock(mutex_);
    if (++reads_ == pauseAt_) {
      paused_ = true;
      changed_.wait(lock, [&] { return resumed_; });
      paused_ = false;
    }
    lock.unlock();
    return LockedOptimiserInputs::Current(read);
  }

  bool Paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
  }

  void Resume() {
    {
      std::lock_guard lock(mutex_);
      resumed_ = true;
    }
    changed_.notify_all();
  }

 private:
  const std::int64_t pauseAt_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::int64_t reads_ = 0;
  mutable bool paused_ = false;
  bool resumed_ = false;
};

}  // namespace testing_support
