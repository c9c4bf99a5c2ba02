#pragma once
// Gubs and candidates for the tests of a candidate's evaluation: the worked
// gub, and random ones to compare an evaluation with the model as written.

#include <cstdint>
#include <random>

#include "optimiser/evaluation_model.h"
#include "optimiser/race_coefficients.h"

namespace quorvel::testing_fixtures {

// 10,000 acres of "Gin" with every facility, 150 lairs, no research: the gub
// of the worked evaluations.
inline CandidateSettings GinOnTenThousandAcres() {
  const RaceCoefficients gin = AdjustedRaceCoefficients(Race::Gin, Facilities{});
  CandidateSettings s;
  s.Acres = 10000;
  s.FixedBuildings = 150;
  s.ScienceDemand = ResearchDemand(10000, gin.ScienceFactor.Widen(), false);
  s.MagePowerFactor = gin.MagePowerFactor.Widen();
  s.PeoplePerAcreBonus = gin.PeoplePerAcreBonus.Widen();
  s.PeoplePerHouseBonus = gin.PeoplePerHouseBonus.Widen();
  return s;
}

// Random gubs, each with a few candidates on it (so that the evaluator's
// kept terms are used and then replaced), over and beyond what a search
// generates: every race and facility set, research on and off, lands up to
// twice the window's largest, non-mage people up to the whole population and
// below zero, and building counts that overrun the land.
class RandomGubs {
 public:
  explicit RandomGubs(std::uint64_t seed) : random_(seed) {}

  CandidateSettings NextGub(std::int32_t largestLand) {
    const auto race = static_cast<Race>(Uniform(0, kRaceCount - 1));
    const RaceCoefficients c =
        AdjustedRaceCoefficients(race, Facilities{Coin(), Coin(), Coin(), Coin()});
    CandidateSettings s;
    s.Acres = Uniform(51, largestLand);
    s.FixedBuildings = Uniform(0, 1000);
    s.Research = Coin();
    s.ScienceDemand = ResearchDemand(s.Acres, c.ScienceFactor.Widen(), s.Research) + Uniform(-2, 2);
    s.MagePowerFactor = c.MagePowerFactor.Widen();
    s.PeoplePerAcreBonus = c.PeoplePerAcreBonus.Widen();
    s.PeoplePerHouseBonus = c.PeoplePerHouseBonus.Widen();
    s.UseNonMagePeople = Uniform(0, 3) == 0;
    s.NonMagePeople = Uniform(-1000, s.Acres * 10);
    return s;
  }

  BuildingMix NextMix(std::int32_t acres) {
    return {Uniform(-10, acres * 8 / 10), Uniform(-10, acres * 6 / 10), Uniform(-60, acres / 10)};
  }

  std::int32_t Uniform(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }
  bool Coin() { return Uniform(0, 1) == 1; }

 private:
  std::mt19937_64 random_;
};

}  // namespace quorvel::testing_fixtures
