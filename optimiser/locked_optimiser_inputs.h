#pragma once
// A settings source that an owner thread keeps up to date while runs on
// other threads read it: every read takes one whole value under a lock, and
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

  std::int32_t Acres() const override;
  std::int32_t DragonLairs() const override;
  bool UsePresetBuildings() const override;
  std::int32_t PresetHouses() const override;
  std::int32_t PresetEconomicBuildings() const override;
  bool UseNonMagePeople() const override;
  std::int32_t NonMagePeople() const override;
  Real48 MagePowerFactor() const override;
  Real48 ScienceFactor() const override;
  Real48 PeoplePerAcreBonus() const override;
  Real48 PeoplePerHouseBonus() const override;
  ResearchMode ScienceMode() const override;

 private:
  template <class Read>
  auto Locked(Read read) const {
    std::lock_guard lock(mutex_);
    return read(settings_);
  }

  mutable std::mutex mutex_;
  OptimiserSettings settings_;
};

}  // namespace quorvel
