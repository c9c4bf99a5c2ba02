#pragma once
// The evaluation model's named formulas, one candidate at a time, as the
// model states them: the text of model_formulas.h computed in extended
// precision, one rounding per operation. A formula whose result the model
// does not define throws ArithmeticError. The scientists count that ties
// them together is scientists_count.h; the whole evaluation of a candidate,
// candidate_evaluator.h.

#include <cstdint>

#include "arithmetic/extended_arithmetic.h"

namespace quorvel {

// The settings one evaluation reads, the coefficients already widened.
struct CandidateSettings {
  std::int32_t Acres = 0;
  std::int32_t FixedBuildings = 0;
  std::int32_t ScienceDemand = 0;
  Extended MagePowerFactor = Extended(0);
  Extended PeoplePerAcreBonus = Extended(0);
  Extended PeoplePerHouseBonus = Extended(0);
  bool Research = false;  // the gub must also produce research points
  bool UseNonMagePeople = false;
  std::int32_t NonMagePeople = 0;

  friend bool operator==(const CandidateSettings&, const CandidateSettings&) = default;
};

struct BuildingMix {
  std::int32_t LeyLines = 0;
  std::int32_t Universities = 0;
  std::int32_t Libraries = 0;

  friend bool operator==(const BuildingMix&, const BuildingMix&) = default;
};

std::int32_t ResearchDemand(std::int32_t acres, Extended scienceFactor, bool research);
// The count the scientists count starts above.
std::int32_t ScientistsStart(std::int32_t acres, bool research);
std::int32_t HousesFormula(std::int32_t acres, std::int32_t fixedBuildings, const BuildingMix& mix,
                           Extended peoplePerAcreBonus, Extended peoplePerHouseBonus);
std::int32_t PopulationFormula(std::int32_t houses, std::int32_t acres, Extended peoplePerAcreBonus,
                               Extended peoplePerHouseBonus);
Extended UniversityFactor(std::int32_t population, std::int32_t universities);
Extended LibraryFactor(std::int32_t scientists, std::int32_t libraries);
std::int32_t ScienceOutputFormula(std::int32_t scientists, std::int32_t libraries,
                                  Extended universityFactor);
std::int32_t MagesFormula(std::int32_t population, std::int32_t scientists, bool useNonMagePeople,
                          std::int32_t nonMagePeople);
Extended LeyLineFactor(std::int32_t mages, std::int32_t leyLines);
std::int32_t PowerFormula(Extended magePowerFactor, std::int32_t mages, Extended leyLineFactor,
                          Extended universityFactor);
std::int32_t TowersFormula(std::int32_t mages);
std::int32_t LabsFormula(std::int32_t scientists);

}  // namespace quorvel
