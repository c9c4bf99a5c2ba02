// The search with preset houses: the houses and economic buildings are given,
// so the population, scientists and libraries are fixed, and only the split
// of the free acres between ley lines and universities is searched.

#include "tvlakno.h"

namespace quorvel {
namespace {

constexpr Extended kScientistShare = 0.215109275511960075722L;  // 1 / 4.6488
constexpr Extended kLibrariesPerScientist = 0.0248L;
constexpr Extended kLibraryBase = 29.7L;
constexpr Extended kLibraryFactor = 1.44927536231884057974L;  // 1 / 0.69
constexpr Extended kTowerLabBase = 10.0L;

}  // namespace

void tVlakno::PresetHousesSearch() {
  Level = 0;
  Result.BestPower = 0;

  const Extended houseBonus = settings_.PeoplePerHouseBonus().Widen();
  Houses = settings_.PresetHouses();
  const Extended acreBonus = settings_.PeoplePerAcreBonus().Widen();
  Acres = settings_.Acres();
  Population = PopulationFormula(Houses, Acres, acreBonus, houseBonus);

  std::int64_t fixed = settings_.DragonLairs();
  bool negativePreset = Houses < 0 || fixed < 0;  // negative lairs as well
  if (settings_.UsePresetBuildings()) {
    const std::int32_t economic = settings_.PresetEconomicBuildings();
    negativePreset = negativePreset || economic < 0;
    fixed += economic;
  }
  FixedBuildings = CheckedInt32(fixed);

  const Extended scienceFactor = settings_.ScienceFactor().Widen();
  ScienceDemand =
      ResearchDemand(Acres, scienceFactor, IsResearchMode(settings_.ScienceMode().c_str()));
  ScientistCount = Round(static_cast<Extended>(ScienceDemand) * kScientistShare);
  const bool useNonMagePeople = settings_.UseNonMagePeople();
  Mages = MagesFormula(Population, ScientistCount, useNonMagePeople,
                       useNonMagePeople ? settings_.NonMagePeople() : 0);

  const std::int32_t libraries = Round(
      (static_cast<Extended>(ScientistCount) * kLibrariesPerScientist + kLibraryBase) *
      kLibraryFactor);
  const std::int32_t towerLabAllowance =
      Round(static_cast<Extended>(Population) * kOneHundredth - kTowerLabBase);
  const std::int32_t presetHouses = settings_.PresetHouses();
  const std::int32_t presetEconomic = settings_.PresetEconomicBuildings();
  negativePreset = negativePreset || presetHouses < 0 || presetEconomic < 0;
  // The economic buildings are taken from the land twice: inside the fixed
  // buildings and once more on their own.
  const std::int32_t freeAcres =
      CheckedInt32(std::int64_t{Acres} - FixedBuildings - presetHouses - libraries -
                   presetEconomic - towerLabAllowance);

  // Negative preset counts describe no gub, and negative mages no power: such
  // a run keeps the zeros of "no result".
  if (negativePreset || Mages < 0) return;

  for (std::int32_t leyLines = 1; leyLines <= freeAcres; ++leyLines) {
    StopIfTerminated();
    const std::int32_t universities = freeAcres - leyLines;
    try {
      Power = PowerFormula(settings_.MagePowerFactor().Widen(), Mages,
                           LeyLineFactor(Mages, leyLines),
                           UniversityFactor(Population, universities));
    } catch (const ArithmeticError&) {
      continue;  // undefined for this split only: never kept
    }
    if (Power > Result.BestPower) {
      Record({leyLines, universities, libraries}, ScientistCount);
    }
  }
}

}  // namespace quorvel
