/*
 * Runs each formula of the model for a single candidate by handing the shared formula text to a
 * checking kernel and throwing if any step was undefined. The functions keep no state between
 * calls; the caller carries results forward. Houses lead to the population, the population to the
 * university factor, and that factor with a scientists count to the research output. The mages
 * left over then give the ley-line factor and the power. Counts come back rounded, factors
 * unrounded.
 */
#include "evaluation_model.h"

#include "exact_kernel.h"
#include "model_formulas.h"

namespace quorvel {
namespace {

// One formula in the exact kernel, throwing where the model raises.
template <class Formula>
auto AsWritten(const char* what, Formula formula) {
  // A fresh kernel for each call, so an undefined step in one formula cannot mark another.
  ExactKernel k;
  const auto value = formula(k);
  k.RequireDefined(what);
  return value;
}

Extended Widen(std::int32_t value) { return Extended(value); }

std::int32_t BeyondTheFirstFiveHundred(std::int32_t people, const char* what) {
  return AsWritten(what, [&](ExactKernel& k) {
    // Subtracted in 64 bits, so that a count near the lower 32-bit limit cannot wrap. Fewer than
    // 500 people give a negative or zero count: 300 give −2, while 1,234 give Round(7.34) = 7.
    const std::int32_t beyond = k.Int32(std::int64_t{people} - model::kPeopleWithoutBuilding);
    return k.Round(model::BeyondTheFirstFiveHundredBeforeRounding(k, Widen(beyond)));
  });
}

}  // namespace

std::int32_t ResearchDemand(std::int32_t acres, Extended scienceFactor, bool research) {
  return AsWritten("research demand", [&](ExactKernel& k) {
    return k.Round(model::ResearchDemandBeforeRounding(k, Widen(acres), scienceFactor, research));
  });
}

std::int32_t ScientistsStart(std::int32_t acres, bool research) {
  return AsWritten("scientists start", [&](ExactKernel& k) {
    return k.Round(model::ScientistsStartBeforeRounding(k, Widen(acres), research));
  });
}

std::int32_t HousesFormula(std::int32_t acres, std::int32_t fixedBuildings, const BuildingMix& mix,
                           Extended peoplePerAcreBonus, Extended peoplePerHouseBonus) {
  return AsWritten("houses", [&](ExactKernel& k) {
    // The differences are taken in 64 bits and only the final one must fit 32; negative free land
    // passes.
    const std::int32_t free = k.Int32(model::FreeLand<std::int64_t>(
        acres, mix.LeyLines, mix.Universities, mix.Libraries, fixedBuildings));
    const model::LandTerms<Extended> land =
        model::LandTermsFormula(k, Widen(acres), peoplePerAcreBonus, peoplePerHouseBonus);
    // With 1,000 acres, 200 other buildings and no bonuses: (800 − 35 + 10) × 100 ÷ 106 = 731.1,
    // so 731 houses.
    return k.Round(model::HousesBeforeRounding(k, Widen(free), land));
  });
}

std::int32_t PopulationFormula(std::int32_t houses, std::int32_t acres, Extended peoplePerAcreBonus,
                               Extended peoplePerHouseBonus) {
  return AsWritten("population", [&](ExactKernel& k) {
    // Takes the terms without a quotient, so a house bonus of −6, which makes the houses formula
    // throw, is still defined here.
    const model::LandTerms<Extended> land =
        model::PopulationTermsFormula(k, Widen(acres), peoplePerAcreBonus, peoplePerHouseBonus);
    return k.Round(model::PopulationBeforeRounding(Widen(houses), land));
  });
}

Extended UniversityFactor(std::int32_t population, std::int32_t universities) {
  return AsWritten("university factor", [&](ExactKernel& k) {
    return model::UniversityFactor(k, Widen(population), Widen(universities));
  });
}

Extended LibraryFactor(std::int32_t scientists, std::int32_t libraries) {
  return AsWritten("library factor", [&](ExactKernel& k) {
    return model::LibraryFactor(k, Widen(scientists), Widen(libraries));
  });
}

std::int32_t ScienceOutputFormula(std::int32_t scientists, std::int32_t libraries,
                                  Extended universityFactor) {
  return AsWritten("research output", [&](ExactKernel& k) {
    // The library factor is worked out inside and stays unrounded; only the finished product is
    // rounded.
    return k.Round(model::ResearchOutputBeforeRounding(k, Widen(scientists), Widen(libraries),
                                                       universityFactor));
  });
}

std::int32_t MagesFormula(std::int32_t population, std::int32_t scientists, bool useNonMagePeople,
                          std::int32_t nonMagePeople) {
  // Whole numbers alone, so no kernel is needed; a negative result is returned as it is.
  return CheckedInt32(
      model::MagesOf<std::int64_t>(population, scientists, useNonMagePeople ? nonMagePeople : 0));
}

Extended LeyLineFactor(std::int32_t mages, std::int32_t leyLines) {
  return AsWritten("ley-line factor", [&](ExactKernel& k) {
    return model::LeyLineFactor(k, Widen(mages), Widen(leyLines));
  });
}

std::int32_t PowerFormula(Extended magePowerFactor, std::int32_t mages, Extended leyLineFactor,
                          Extended universityFactor) {
  return AsWritten("power", [&](ExactKernel& k) {
    return k.Round(model::PowerBeforeRounding(k, magePowerFactor, Widen(mages), leyLineFactor,
                                              universityFactor));
  });
}

std::int32_t TowersFormula(std::int32_t mages) {
  return BeyondTheFirstFiveHundred(mages, "towers");
}

std::int32_t LabsFormula(std::int32_t scientists) {
  return BeyondTheFirstFiveHundred(scientists, "labs");
}

}  // namespace quorvel
