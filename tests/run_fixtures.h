#pragma once
// Settings of the worked runs, shared by the tests of the searches and the job.

#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"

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

// A run that only names its land (power 37 an acre), for tests of what
// carries runs rather than of the runs themselves.
inline RunOutcome NamedLandRun(const OptimiserSettings& settings) {
  RunOutcome outcome;
  outcome.Acres = settings.Acres;
  outcome.Result.BestPower = settings.Acres * 37;
  return outcome;
}

}  // namespace quorvel::testing_fixtures
