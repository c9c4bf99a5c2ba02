#include "preset_houses_search.h"

#include "arithmetic/decimal_constants.h"
#include "best_mix.h"
#include "evaluation_model.h"

namespace quorvel {
namespace {

constexpr Extended kScientistShare = nearest::k0_215109275511960075722;  // 1 / 4.6488
constexpr Extended kLibrariesPerScientist = nearest::k0_0248;
constexpr Extended kLibraryBase = nearest::k29_7;
constexpr Extended kLibraryFactor = nearest::k1_44927536231884057974;  // 1 / 0.69
constexpr Extended kTowerLabShare = nearest::k0_01;
constexpr Extended kTowerLabBase = Extended(10);

// What the presets fix before the first candidate.
struct PresetGub {
  std::int32_t Acres = 0;
  std::int32_t Houses = 0;
  std::int32_t Population = 0;
  std::int32_t FixedBuildings = 0;
  std::int32_t Scientists = 0;
  std::int32_t Mages = 0;
  std::int32_t Libraries = 0;
  std::int32_t FreeAcres = 0;
  // Negative preset counts or non-mage people describe no gub, and negative
  // mages have no power: such a run keeps the zeros of "no result".
  bool Refused = false;
};

std::int32_t EstimatedLibraries(std::int32_t scientists) {
  return Round((Extended(scientists) * kLibrariesPerScientist + kLibraryBase) * kLibraryFactor);
}

std::int32_t TowerLabAllowance(std::int32_t population) {
  return Round(Extended(population) * kTowerLabShare - kTowerLabBase);
}

// Reads every setting but the mage power factor, in the order the run's
// contract lists. Fills the gub as it goes, so that what was read before a
// failure stays known.
template <class Source>
void ReadPresetGub(const Source& settings, PresetGub& gub) {
  const Extended houseBonus = settings.PeoplePerHouseBonus().Widen();
  gub.Houses = settings.PresetHouses();
  const Extended acreBonus = settings.PeoplePerAcreBonus().Widen();
  gub.Acres = settings.Acres();
  gub.Population = PopulationFormula(gub.Houses, gub.Acres, acreBonus, houseBonus);

  std::int64_t fixed = settings.DragonLairs();
  gub.Refused = gub.Houses < 0 || fixed < 0;
  if (settings.UsePresetBuildings()) {
    const std::int32_t economic = settings.PresetEconomicBuildings();
    gub.Refused = gub.Refused || economic < 0;
    fixed += economic;
  }
  gub.FixedBuildings = CheckedInt32(fixed);

  const Extended scienceFactor = settings.ScienceFactor().Widen();
  const std::int32_t demand =
      ResearchDemand(gub.Acres, scienceFactor, ProducesResearchPoints(settings.ScienceMode()));
  gub.Scientists = Round(Extended(demand) * kScientistShare);
  const bool useNonMagePeople = settings.UseNonMagePeople();
  const std::int32_t nonMagePeople = useNonMagePeople ? settings.NonMagePeople() : 0;
  gub.Refused = gub.Refused || nonMagePeople < 0;
  gub.Mages = MagesFormula(gub.Population, gub.Scientists, useNonMagePeople, nonMagePeople);
  gub.Refused = gub.Refused || gub.Mages < 0;

  gub.Libraries = EstimatedLibraries(gub.Scientists);
  // The houses are read a second time here, and the economic buildings are
  // taken from the land twice: inside the fixed buildings and on their own.
  const std::int32_t presetHouses = settings.PresetHouses();
  const std::int32_t presetEconomic = settings.PresetEconomicBuildings();
  gub.Refused = gub.Refused || presetHouses < 0 || presetEconomic < 0;
  gub.FreeAcres = CheckedInt32(std::int64_t{gub.Acres} - gub.FixedBuildings - presetHouses -
                               gub.Libraries - presetEconomic - TowerLabAllowance(gub.Population));
}

template <class Source>
OptimiserResult SearchSplits(const Source& settings, RunObserver& observer, const PresetGub& gub) {
  OptimiserResult result;
  for (std::int32_t leyLines = 1; leyLines <= gub.FreeAcres; ++leyLines) {
    if (observer.StopRequested()) throw RunStopped{};
    const std::int32_t universities = gub.FreeAcres - leyLines;
    std::int32_t power = 0;
    try {
      power = PowerFormula(settings.MagePowerFactor().Widen(), gub.Mages,
                           LeyLineFactor(gub.Mages, leyLines),
                           UniversityFactor(gub.Population, universities));
    } catch (const ArithmeticError&) {
      continue;  // undefined for this split only: never kept
    }
    if (power > result.BestPower) {
      RecordBestMix(result, 0,
                    {{leyLines, universities, gub.Libraries},
                     power,
                     gub.Mages,
                     gub.Scientists,
                     gub.Houses,
                     gub.FixedBuildings});
    }
  }
  return result;
}

}  // namespace

template <class Source>
std::optional<RunOutcome> PresetHousesSearch(const Source& settings, RunObserver& observer) {
  RunOutcome outcome;
  PresetGub gub;
  try {
    ReadPresetGub(settings, gub);
    if (!gub.Refused) outcome.Result = SearchSplits(settings, observer, gub);
  } catch (const RunStopped&) {
    return std::nullopt;
  } catch (const ArithmeticError&) {
    // The presets' own arithmetic is undefined (a population beyond what a
    // count holds, say): no sound split to show.
    outcome.Result = OptimiserResult{};
  }
  outcome.Acres = gub.Acres;
  return outcome;
}

template std::optional<RunOutcome> PresetHousesSearch<OptimiserInputs>(const OptimiserInputs&,
                                                                       RunObserver&);
template std::optional<RunOutcome> PresetHousesSearch<FixedOptimiserInputs>(
    const FixedOptimiserInputs&, RunObserver&);

}  // namespace quorvel
