#pragma once
// Settings of the worked runs, shared by the tests of the searches and the job.

#include "optimiser/optimiser_inputs.h"

namespace quorvel::testing_fixtures {

inline OptimiserSettings FullRun(std::int32_t acres, Race race = Race::Gin,
                                 const char* scienceMode = "") {
  OptimiserSettings s;
  s.Acres = acres;
  s.DragonLairs = 150;
  s.Coefficients = AdjustedRaceCoefficients(race, Facilities{});
  s.ScienceMode = ResearchModeFromCode(scienceMode);
  return s;
}

inline OptimiserSettings PresetRun(std::int32_t acres, std::int32_t lairs, std::int32_t houses,
                                   std::int32_t economic, Race race = Race::Gin,
                                   const char* scienceMode = "") {
  OptimiserSettings s = FullRun(acres, race, scienceMode);
  s.DragonLairs = lairs;
  s.UsePresetBuildings = true;
  s.PresetHouses = houses;
  s.PresetEconomicBuildings = economic;
  return s;
}

}  // namespace quorvel::testing_fixtures
