#pragma once
// The settings source of a run. A run reads each setting at the moment it
// needs it, so a change made by the owner during a run takes effect from the
// next read; every read returns a whole value as the owner last wrote it.

#include <cstdint>

#include "race_coefficients.h"
#include "research_mode.h"

namespace quorvel {

class OptimiserInputs {
 public:
  virtual ~OptimiserInputs() = default;

  virtual std::int32_t Acres() const = 0;
  virtual std::int32_t DragonLairs() const = 0;
  virtual bool UsePresetBuildings() const = 0;
  virtual std::int32_t PresetHouses() const = 0;
  virtual std::int32_t PresetEconomicBuildings() const = 0;
  virtual bool UseNonMagePeople() const = 0;
  virtual std::int32_t NonMagePeople() const = 0;
  virtual Real48 MagePowerFactor() const = 0;
  virtual Real48 ScienceFactor() const = 0;
  virtual Real48 PeoplePerAcreBonus() const = 0;
  virtual Real48 PeoplePerHouseBonus() const = 0;
  virtual ResearchMode ScienceMode() const = 0;
};

// Every setting of a run as one value: what an owner fills in and hands over.
struct OptimiserSettings {
  std::int32_t Acres = 50000;
  std::int32_t DragonLairs = 150;
  bool UsePresetBuildings = false;
  std::int32_t PresetHouses = 0;
  std::int32_t PresetEconomicBuildings = 0;
  bool UseNonMagePeople = false;
  std::int32_t NonMagePeople = 0;
  RaceCoefficients Coefficients = AdjustedRaceCoefficients(Race::Gin, Facilities{});
  ResearchMode ScienceMode = ResearchMode::Other;
};

// A settings source over a plain value, for a run whose settings do not
// change while it runs (the command line, benchmarks, tests). Not for
// sharing between threads while someone writes to it. Final, so that a run
// over it reads each setting without a virtual call.
class FixedOptimiserInputs final : public OptimiserInputs {
 public:
  explicit FixedOptimiserInputs(const OptimiserSettings& settings) : settings_(settings) {}

  OptimiserSettings& Settings() { return settings_; }

  std::int32_t Acres() const override { return settings_.Acres; }
  std::int32_t DragonLairs() const override { return settings_.DragonLairs; }
  bool UsePresetBuildings() const override { return settings_.UsePresetBuildings; }
  std::int32_t PresetHouses() const override { return settings_.PresetHouses; }
  std::int32_t PresetEconomicBuildings() const override {
    return settings_.PresetEconomicBuildings;
  }
  bool UseNonMagePeople() const override { return settings_.UseNonMagePeople; }
  std::int32_t NonMagePeople() const override { return settings_.NonMagePeople; }
  Real48 MagePowerFactor() const override { return settings_.Coefficients.MagePowerFactor; }
  Real48 ScienceFactor() const override { return settings_.Coefficients.ScienceFactor; }
  Real48 PeoplePerAcreBonus() const override { return settings_.Coefficients.PeoplePerAcreBonus; }
  Real48 PeoplePerHouseBonus() const override { return settings_.Coefficients.PeoplePerHouseBonus; }
  ResearchMode ScienceMode() const override { return settings_.ScienceMode; }

 private:
  OptimiserSettings settings_;
};

}  // namespace quorvel
