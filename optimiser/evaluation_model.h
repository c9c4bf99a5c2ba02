#pragma once
// The evaluation model: the named formulas that turn one candidate building
// mix into houses, population, scientists, mages and magic power.
//
// Every formula is written in exactly the order and grouping of the model,
// one extended-precision rounding per operation: a different grouping can
// move a value across a rounding boundary, and players compare our figures
// with their own to the last house. A formula whose result the model does not
// define throws ArithmeticError.

#include <cstdint>

#include "extended_arithmetic.h"

namespace quorvel {

// Constants of the model, each the extended value nearest to the decimal.
inline constexpr Extended kDemandPerAcreFactor = 0.15L;
inline constexpr Extended kOneHundredth = 0.01L;
inline constexpr Extended kOneTenth = 0.1L;
inline constexpr Extended kServedShare = 0.08L;
inline constexpr Extended kOutputPerPerson = 1.49L;
inline constexpr Extended kOneThird = 1.0L / 3.0L;
inline constexpr Extended kResearchStartShare = 0.25L;
inline constexpr Extended kPeoplePerAcreBase = 3.5L;
inline constexpr Extended kPeoplePerHouseBase = 6.0L;
inline constexpr Extended kFreeLandAllowance = 10.0L;
inline constexpr Extended kHundred = 100.0L;
inline constexpr Extended kFactorDamping = 99.0L;

inline Extended Widen(std::int32_t value) { return static_cast<Extended>(value); }

// The settings one evaluation reads, the coefficients already widened.
struct CandidateSettings {
  std::int32_t Acres = 0;
  std::int32_t FixedBuildings = 0;
  std::int32_t ScienceDemand = 0;
  Extended MagePowerFactor = 0.0L;
  Extended PeoplePerAcreBonus = 0.0L;
  Extended PeoplePerHouseBonus = 0.0L;
  bool Research = false;  // the gub must also produce research points
  bool UseNonMagePeople = false;
  std::int32_t NonMagePeople = 0;
};

struct BuildingMix {
  std::int32_t LeyLines = 0;
  std::int32_t Universities = 0;
  std::int32_t Libraries = 0;
};

enum class ScientistsCountMethod {
  Literal,  // one scientist at a time: the reference
  Fast,     // the same answer from a first guess and a galloping search
};

struct Evaluation {
  std::int32_t Houses = 0;
  std::int32_t Population = 0;
  std::int32_t ScienceOutput = 0;  // of the last scientist count tried
  std::int32_t ScientistCount = 0;
  std::int32_t ScientistsNeeded = 0;
  std::int32_t Mages = 0;
  std::int32_t Power = 0;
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

// Houses, population, scientists, mages and power of one candidate, in that
// order. Throws ArithmeticError when the candidate's arithmetic is undefined.
Evaluation EvaluateCandidate(const CandidateSettings& settings, const BuildingMix& mix,
                             ScientistsCountMethod method);

}  // namespace quorvel
