#include "race_coefficients.h"

#include <array>

namespace quorvel {
namespace {

struct RaceRow {
  Extended magePowerFactor;
  Extended scienceFactor;
  Extended peoplePerAcreBonus;
  Extended peoplePerHouseBonus;
};

constexpr std::array<RaceRow, kRaceCount> kRaceTable{{
    {1.2L, 1.0L, 0.0L, 0.0L},    // Gin
    {0.7L, 1.0L, 5.5L, -2.0L},   // Brouček
    {1.0L, 1.2L, 0.5L, 0.0L},    // Liď
    {0.8L, 1.0L, 0.0L, 0.0L},    // Skřet
    {0.85L, 1.0L, 0.0L, 0.0L},   // Trpoš
    {0.75L, 1.0L, 0.5L, 0.0L},   // Hobit
    {1.1L, 1.0L, 0.0L, 0.0L},    // Nekro
    {0.9L, 1.0L, -0.5L, -1.0L},  // Obr
    {1.15L, 1.1L, -0.2L, 0.0L},  // Efl
}};

Real48 Subtract(Real48 value, Extended amount) {
  return Real48::FromExtended(value.Widen() - amount);
}

}  // namespace

RaceCoefficients RaceTableRow(Race race) {
  const RaceRow& row = kRaceTable[static_cast<std::size_t>(race)];
  return {Real48::FromExtended(row.magePowerFactor), Real48::FromExtended(row.scienceFactor),
          Real48::FromExtended(row.peoplePerAcreBonus),
          Real48::FromExtended(row.peoplePerHouseBonus)};
}

RaceCoefficients AdjustedRaceCoefficients(Race race, const Facilities& facilities) {
  RaceCoefficients c = RaceTableRow(race);
  if (!facilities.Canals) {
    c.PeoplePerHouseBonus =
        Subtract(c.PeoplePerHouseBonus, c.PeoplePerHouseBonus.Widen() == -1.0L ? 1.0L : 1.5L);
  }
  if (!facilities.Norak) {
    c.PeoplePerHouseBonus =
        Subtract(c.PeoplePerHouseBonus, c.PeoplePerHouseBonus.Widen() == -1.0L ? 0.5L : 1.0L);
  }
  if (!facilities.Watercourse) {
    c.PeoplePerAcreBonus =
        Subtract(c.PeoplePerAcreBonus, c.PeoplePerAcreBonus.Widen() == 5.5L ? 2.0L : 0.5L);
  }
  if (!facilities.Waterworks) {
    c.PeoplePerHouseBonus = Subtract(c.PeoplePerHouseBonus, 0.5L);
  }
  return c;
}

}  // namespace quorvel
