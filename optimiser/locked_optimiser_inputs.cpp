#include "locked_optimiser_inputs.h"

namespace quorvel {

LockedOptimiserInputs::LockedOptimiserInputs(const OptimiserSettings& initial)
    : settings_(initial) {}

void LockedOptimiserInputs::Publish(const OptimiserSettings& settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

std::int32_t LockedOptimiserInputs::Acres() const {
  return Locked([](const OptimiserSettings& s) { return s.Acres; });
}
std::int32_t LockedOptimiserInputs::DragonLairs() const {
  return Locked([](const OptimiserSettings& s) { return s.DragonLairs; });
}
bool LockedOptimiserInputs::UsePresetBuildings() const {
  return Locked([](const OptimiserSettings& s) { return s.UsePresetBuildings; });
}
std::int32_t LockedOptimiserInputs::PresetHouses() const {
  return Locked([](const OptimiserSettings& s) { return s.PresetHouses; });
}
std::int32_t LockedOptimiserInputs::PresetEconomicBuildings() const {
  return Locked([](const OptimiserSettings& s) { return s.PresetEconomicBuildings; });
}
bool LockedOptimiserInputs::UseNonMagePeople() const {
  return Locked([](const OptimiserSettings& s) { return s.UseNonMagePeople; });
}
std::int32_t LockedOptimiserInputs::NonMagePeople() const {
  return Locked([](const OptimiserSettings& s) { return s.NonMagePeople; });
}
Real48 LockedOptimiserInputs::MagePowerFactor() const {
  return Locked([](const OptimiserSettings& s) { return s.Coefficients.MagePowerFactor; });
}
Real48 LockedOptimiserInputs::ScienceFactor() const {
  return Locked([](const OptimiserSettings& s) { return s.Coefficients.ScienceFactor; });
}
Real48 LockedOptimiserInputs::PeoplePerAcreBonus() const {
  return Locked([](const OptimiserSettings& s) { return s.Coefficients.PeoplePerAcreBonus; });
}
Real48 LockedOptimiserInputs::PeoplePerHouseBonus() const {
  return Locked([](const OptimiserSettings& s) { return s.Coefficients.PeoplePerHouseBonus; });
}
ResearchMode LockedOptimiserInputs::ScienceMode() const {
  return Locked([](const OptimiserSettings& s) { return s.ScienceMode; });
}

}  // namespace quorvel
