/*
 * Looks up a race's row in a constexpr table of extended values, narrows it to 48-bit reals and
 * lowers the two people bonuses for each missing facility. Every subtraction widens, subtracts and
 * narrows again, so each step starts from the rounded value the one before it stored. The mage
 * power and science factors pass through unchanged.
 */
#include "race_coefficients.h"

#include <array>
#include "arithmetic/decimal_constants.h"

namespace quorvel {
namespace {

struct RaceRow {
  Extended magePowerFactor;
  Extended scienceFactor;
  Extended peoplePerAcreBonus;
  Extended peoplePerHouseBonus;
};

// The decimals with no exact binary value are the nearest extended values
// (decimal_constants.h); the rest are exact doubles.
constexpr std::array<RaceRow, kRaceCount> kRaceTable{{
    {nearest::k1_2, 1.0, 0.0, 0.0},                        // Gin
    {nearest::k0_7, 1.0, 5.5, -2.0},                       // Brouček
    {1.0, nearest::k1_2, 0.5, 0.0},                        // Liď
    {nearest::k0_8, 1.0, 0.0, 0.0},                        // Skřet
    {nearest::k0_85, 1.0, 0.0, 0.0},                       // Trpoš
    {0.75, 1.0, 0.5, 0.0},                                 // Hobit
    {nearest::k1_1, 1.0, 0.0, 0.0},                        // Nekro
    {nearest::k0_9, 1.0, -0.5, -1.0},                      // Obr
    {nearest::k1_15, nearest::k1_1, -nearest::k0_2, 0.0},  // Efl
}};

Real48 Subtract(Real48 value, Extended amount) {
  return Real48::FromExtended(value.Widen() - amount);
}

}  // namespace

RaceCoefficients RaceTableRow(Race race) {
  // The enumerator's value is the row index, so the rows and Race must keep the same order.
  const RaceRow& row = kRaceTable[static_cast<std::size_t>(race)];
  return {Real48::FromExtended(row.magePowerFactor), Real48::FromExtended(row.scienceFactor),
          Real48::FromExtended(row.peoplePerAcreBonus),
          Real48::FromExtended(row.peoplePerHouseBonus)};
}

RaceCoefficients AdjustedRaceCoefficients(Race race, const Facilities& facilities) {
  RaceCoefficients c = RaceTableRow(race);
  if (!facilities.Canals) {
    c.PeoplePerHouseBonus = Subtract(
        c.PeoplePerHouseBonus, Extended(c.PeoplePerHouseBonus.Widen() == Extended(-1) ? 1.0 : 1.5));
  }
  // Giants with canals still stand at -1.0 here and drop to -1.5; without canals they are already
  // at -2.0, so the full 1.0 leaves -3.0.
  if (!facilities.Norak) {
    c.PeoplePerHouseBonus = Subtract(
        c.PeoplePerHouseBonus, Extended(c.PeoplePerHouseBonus.Widen() == Extended(-1) ? 0.5 : 1.0));
  }
  if (!facilities.Watercourse) {
    c.PeoplePerAcreBonus = Subtract(
        c.PeoplePerAcreBonus, Extended(c.PeoplePerAcreBonus.Widen() == Extended(5.5) ? 2.0 : 0.5));
  }
  // Taken before the tests for -1.0, this 0.5 would move giants to -1.5, and a missing norak would
  // then cost them 1.0 instead of 0.5.
  if (!facilities.Waterworks) {
    c.PeoplePerHouseBonus = Subtract(c.PeoplePerHouseBonus, Extended(0.5));
  }
  return c;
}

}  // namespace quorvel
