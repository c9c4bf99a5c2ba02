#pragma once
// The evaluation model: the named formulas that turn one candidate building
// mix into houses, population, scientists, mages and magic power. The
// scientists count that ties them together is scientists_count.h; the whole
// evaluation of a candidate, candidate_evaluator.h.
//
// Every formula is written in exactly the order and grouping of the model,
// one extended-precision rounding per operation: a different grouping can
// move a value across a rounding boundary, and players compare our figures
// with their own to the last house. A formula whose result the model does not
// define throws ArithmeticError.

#include <cstdint>

#include "arithmetic/decimal_constants.h"
#include "arithmetic/extended_arithmetic.h"

namespace quorvel {

// Constants of the model, each the extended value nearest to the decimal.
inline constexpr Extended kDemandPerAcreFactor = nearest::k0_15;
inline constexpr Extended kOneHundredth = nearest::k0_01;
inline constexpr Extended kOneTenth = nearest::k0_1;
inline constexpr Extended kServedShare = nearest::k0_08;
inline constexpr Extended kOutputPerPerson = nearest::k1_49;
inline constexpr Extended kOneThird = nearest::kOneThird;
inline constexpr Extended kResearchStartShare = Extended(0.25);
inline constexpr Extended kPeoplePerAcreBase = Extended(3.5);
inline constexpr Extended kPeoplePerHouseBase = Extended(6);
inline constexpr Extended kFreeLandAllowance = Extended(10);
inline constexpr Extended kHundred = Extended(100);
inline constexpr Extended kFactorDamping = Extended(99);

inline Extended Widen(std::int32_t value) { return Extended(value); }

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
};

struct BuildingMix {
  std::int32_t LeyLines = 0;
  std::int32_t Universities = 0;
  std::int32_t Libraries = 0;

  friend bool operator==(const BuildingMix&, const BuildingMix&) = default;
};

std::int32_t ResearchDemand(std::int32_t acres, Extended scienceFactor, bool research);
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
