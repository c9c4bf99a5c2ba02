#include "evaluation_model.h"

namespace quorvel {
namespace {

constexpr Extended kDemandPerPoint = Extended(6.25);

}  // namespace

std::int32_t ResearchDemand(std::int32_t acres, Extended scienceFactor, bool research) {
  const Extended d = Divide((Widen(acres) * kDemandPerAcreFactor) * kDemandPerPoint, scienceFactor);
  if (research) return Round(d + Divide(Widen(acres), scienceFactor));
  return Round(d);
}

std::int32_t HousesFormula(std::int32_t acres, std::int32_t fixedBuildings, const BuildingMix& mix,
                           Extended peoplePerAcreBonus, Extended peoplePerHouseBonus) {
  const std::int32_t free = CheckedInt32(std::int64_t{acres} - mix.LeyLines - mix.Universities -
                                         mix.Libraries - fixedBuildings);
  const Extended x = ((peoplePerAcreBonus + kPeoplePerAcreBase) * Widen(acres)) * kOneHundredth;
  const Extended t = (Widen(free) - x) + kFreeLandAllowance;
  const Extended q = Divide(kHundred, peoplePerHouseBonus + kPeoplePerHouseBase);
  return Round(t * Divide(q, q + Extended(1)));
}

std::int32_t PopulationFormula(std::int32_t houses, std::int32_t acres, Extended peoplePerAcreBonus,
                               Extended peoplePerHouseBonus) {
  return Round(((peoplePerHouseBonus + kPeoplePerHouseBase) * Widen(houses)) +
               ((peoplePerAcreBonus + kPeoplePerAcreBase) * Widen(acres)));
}

Extended UniversityFactor(std::int32_t population, std::int32_t universities) {
  const Extended u = Widen(universities);
  return Divide(u, (((Widen(population) * kOneThird) * kServedShare) + u) + kFactorDamping) +
         Extended(2);
}

Extended LibraryFactor(std::int32_t scientists, std::int32_t libraries) {
  const Extended l = Widen(libraries);
  return Divide(l, ((Widen(scientists) * kServedShare) + l) + kFactorDamping) + Extended(1);
}

std::int32_t ScienceOutputFormula(std::int32_t scientists, std::int32_t libraries,
                                  Extended universityFactor) {
  return Round((LibraryFactor(scientists, libraries) * (Widen(scientists) * kOutputPerPerson)) *
               universityFactor);
}

std::int32_t MagesFormula(std::int32_t population, std::int32_t scientists, bool useNonMagePeople,
                          std::int32_t nonMagePeople) {
  std::int64_t mages = std::int64_t{population} - scientists;
  if (useNonMagePeople) mages -= nonMagePeople;
  return CheckedInt32(mages);
}

Extended LeyLineFactor(std::int32_t mages, std::int32_t leyLines) {
  const Extended ll = Widen(leyLines);
  return Divide(ll, ((Widen(mages) * kServedShare) + ll) + kFactorDamping) + Extended(1);
}

std::int32_t PowerFormula(Extended magePowerFactor, std::int32_t mages, Extended leyLineFactor,
                          Extended universityFactor) {
  return Round((((magePowerFactor * Widen(mages)) * kOutputPerPerson) * leyLineFactor) *
               universityFactor);
}

std::int32_t TowersFormula(std::int32_t mages) {
  return Round(Widen(CheckedInt32(std::int64_t{mages} - 500)) * kOneHundredth);
}

std::int32_t LabsFormula(std::int32_t scientists) {
  return Round(Widen(CheckedInt32(std::int64_t{scientists} - 500)) * kOneHundredth);
}

}  // namespace quorvel
