/*
 * Checks the coefficients AdjustedRaceCoefficients gives for a race and a set of facilities. One
 * table holds the values with all facilities present, a second the house bonus for each
 * combination of three missing ones, and single tests cover the watercourse and the two factors
 * that facilities leave alone. Values are widened and compared exactly, without a tolerance, so
 * the expected numbers must be the rounded 48-bit ones and not the plain decimals.
 */
#include "optimiser/race_coefficients.h"

#include <gtest/gtest.h>

#include "extended_printing.h"
#include "row_names.h"

namespace quorvel {
namespace {

// The values as the race table of the coefficients holds them: the nearest
// 48-bit reals, every one of them a double.
struct RaceRowCase {
  const char* name;
  Race race;
  double mage, science, acre, house;
};

QUORVEL_PRINT_ROWS_BY_NAME(RaceRowCase)

class RaceTable : public testing::TestWithParam<RaceRowCase> {};

TEST_P(RaceTable, RowIsHeldAs48BitReals) {
  const RaceRowCase& row = GetParam();
  const RaceCoefficients c = AdjustedRaceCoefficients(row.race, Facilities{});
  EXPECT_EQ(c.MagePowerFactor.Widen(), Extended(row.mage));
  EXPECT_EQ(c.ScienceFactor.Widen(), Extended(row.science));
  EXPECT_EQ(c.PeoplePerAcreBonus.Widen(), Extended(row.acre));
  EXPECT_EQ(c.PeoplePerHouseBonus.Widen(), Extended(row.house));
}

// The 48-bit real nearest to 1.2 lies about 7.3e-13 above it. Writing 1.2 here would give a
// different double and fail the exact comparison; values such as 0.75 and 5.5 need no such care,
// being exact in binary.
constexpr double k1_2 = 1.20000000000072759576;
constexpr double k1_1 = 1.10000000000036379788;

INSTANTIATE_TEST_SUITE_P(
    AllRaces, RaceTable,
    testing::Values(RaceRowCase{"Gin", Race::Gin, k1_2, 1.0, 0, 0},
                    RaceRowCase{"Broucek", Race::Broucek, 0.69999999999981810106, 1.0, 5.5, -2.0},
                    RaceRowCase{"Lid", Race::Lid, 1.0, k1_2, 0.5, 0},
                    RaceRowCase{"Skret", Race::Skret, 0.80000000000018189894, 1.0, 0, 0},
                    RaceRowCase{"Trpos", Race::Trpos, 0.85000000000036379788, 1.0, 0, 0},
                    RaceRowCase{"Hobit", Race::Hobit, 0.75, 1.0, 0.5, 0},
                    RaceRowCase{"Nekro", Race::Nekro, k1_1, 1.0, 0, 0},
                    RaceRowCase{"Obr", Race::Obr, 0.89999999999963620212, 1.0, -0.5, -1.0},
                    RaceRowCase{"Efl", Race::Efl, 1.14999999999963620212, k1_1,
                                -0.20000000000004547474, 0}),
    testing_support::NamedAfterRow());

// Missing-facility sets in the column order of the house-bonus table.
struct Missing {
  const char* name;
  bool canals, norak, waterworks;
};
// The order counts in binary with canals as the highest bit and waterworks as the lowest: column 5
// is 101, so K+V. Moving an entry means moving the same column in each row of expected values.
constexpr Missing kColumns[] = {
    {"none", false, false, false}, {"V", false, false, true},   {"N", false, true, false},
    {"N+V", false, true, true},    {"K", true, false, false},   {"K+V", true, false, true},
    {"K+N", true, true, false},    {"K+N+V", true, true, true},
};

struct HouseBonusRow {
  const char* name;
  Race race;
  double expected[8];
};

QUORVEL_PRINT_ROWS_BY_NAME(HouseBonusRow)

class HouseBonusTable : public testing::TestWithParam<HouseBonusRow> {};

TEST_P(HouseBonusTable, MissingFacilitiesLowerTheHouseBonus) {
  for (int column = 0; column < 8; ++column) {
    Facilities f;
    // The table says what is missing and Facilities says what is present, hence the negations.
    f.Canals = !kColumns[column].canals;
    f.Norak = !kColumns[column].norak;
    f.Waterworks = !kColumns[column].waterworks;
    EXPECT_EQ(AdjustedRaceCoefficients(GetParam().race, f).PeoplePerHouseBonus.Widen(),
              Extended(GetParam().expected[column]))
        << "missing " << kColumns[column].name;
  }
}

// For Gin the losses add up: canals 1.5, Norak 1.0 and waterworks 0.5 make -3.0 together. For Obr
// they do not: Norak alone costs 0.5 and canals alone 1.0, but both cost 2.0, from -1.0 to -3.0.
// That is why each combination is written out and not computed from single losses.
INSTANTIATE_TEST_SUITE_P(
    ByStartingValue, HouseBonusTable,
    testing::Values(
        HouseBonusRow{"Gin", Race::Gin, {0, -0.5, -1.0, -1.5, -1.5, -2.0, -2.5, -3.0}},
        HouseBonusRow{"Obr", Race::Obr, {-1.0, -1.5, -1.5, -2.0, -2.0, -2.5, -3.0, -3.5}},
        HouseBonusRow{"Broucek", Race::Broucek, {-2.0, -2.5, -3.0, -3.5, -3.5, -4.0, -4.5, -5.0}}),
    testing_support::NamedAfterRow());

// Broucek loses 2.0 (5.5 to 3.5) and the other races listed lose 0.5. For Efl the result is
// rounded to 48 bits again: -0.2 as held, less 0.5, would be -0.70000000000004547474, but the
// value kept is the nearest one that fits.
TEST(RaceCoefficients, MissingWatercourseLowersTheAcreBonus) {
  Facilities f;
  f.Watercourse = false;
  const std::pair<Race, double> expected[] = {
      {Race::Broucek, 3.5}, {Race::Lid, 0.0},  {Race::Hobit, 0.0},
      {Race::Obr, -1.0},    {Race::Gin, -0.5}, {Race::Efl, -0.69999999999981810106}};
  for (const auto& [race, acreBonus] : expected) {
    EXPECT_EQ(AdjustedRaceCoefficients(race, f).PeoplePerAcreBonus.Widen(), Extended(acreBonus));
  }
}

TEST(RaceCoefficients, FacilitiesNeverChangeMagePowerOrScience) {
  const Facilities none{false, false, false, false};
  for (int index = 0; index < kRaceCount; ++index) {
    // The cast relies on the races being numbered from 0 to kRaceCount - 1 without gaps.
    const auto race = static_cast<Race>(index);
    const RaceCoefficients all = AdjustedRaceCoefficients(race, Facilities{});
    const RaceCoefficients missing = AdjustedRaceCoefficients(race, none);
    EXPECT_EQ(all.MagePowerFactor, missing.MagePowerFactor);
    EXPECT_EQ(all.ScienceFactor, missing.ScienceFactor);
  }
}

}  // namespace
}  // namespace quorvel
