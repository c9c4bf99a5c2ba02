#include "optimiser/race_coefficients.h"

#include <gtest/gtest.h>

#include "row_names.h"

namespace quorvel {
namespace {

Extended Held(Extended written) { return Real48::FromExtended(written).Widen(); }

struct RaceRowCase {
  const char* name;
  Race race;
  Extended mage, science, acre, house;
};

QUORVEL_PRINT_ROWS_BY_NAME(RaceRowCase)

class RaceTable : public testing::TestWithParam<RaceRowCase> {};

TEST_P(RaceTable, RowIsHeldAs48BitReals) {
  const RaceRowCase& row = GetParam();
  const RaceCoefficients c = AdjustedRaceCoefficients(row.race, Facilities{});
  EXPECT_EQ(c.MagePowerFactor.Widen(), Held(row.mage));
  EXPECT_EQ(c.ScienceFactor.Widen(), Held(row.science));
  EXPECT_EQ(c.PeoplePerAcreBonus.Widen(), Held(row.acre));
  EXPECT_EQ(c.PeoplePerHouseBonus.Widen(), Held(row.house));
}

INSTANTIATE_TEST_SUITE_P(AllRaces, RaceTable,
                         testing::Values(RaceRowCase{"Gin", Race::Gin, 1.2L, 1.0L, 0, 0},
                                         RaceRowCase{"Broucek", Race::Broucek, 0.7L, 1.0L, 5.5L,
                                                     -2.0L},
                                         RaceRowCase{"Lid", Race::Lid, 1.0L, 1.2L, 0.5L, 0},
                                         RaceRowCase{"Skret", Race::Skret, 0.8L, 1.0L, 0, 0},
                                         RaceRowCase{"Trpos", Race::Trpos, 0.85L, 1.0L, 0, 0},
                                         RaceRowCase{"Hobit", Race::Hobit, 0.75L, 1.0L, 0.5L, 0},
                                         RaceRowCase{"Nekro", Race::Nekro, 1.1L, 1.0L, 0, 0},
                                         RaceRowCase{"Obr", Race::Obr, 0.9L, 1.0L, -0.5L, -1.0L},
                                         RaceRowCase{"Efl", Race::Efl, 1.15L, 1.1L, -0.2L, 0}),
                         testing_support::NamedAfterRow());

// Missing-facility sets in the column order of the house-bonus table.
struct Missing {
  const char* name;
  bool canals, norak, waterworks;
};
constexpr Missing kColumns[] = {
    {"none", false, false, false}, {"V", false, false, true},   {"N", false, true, false},
    {"N+V", false, true, true},    {"K", true, false, false},   {"K+V", true, false, true},
    {"K+N", true, true, false},    {"K+N+V", true, true, true},
};

struct HouseBonusRow {
  const char* name;
  Race race;
  Extended expected[8];
};

QUORVEL_PRINT_ROWS_BY_NAME(HouseBonusRow)

class HouseBonusTable : public testing::TestWithParam<HouseBonusRow> {};

TEST_P(HouseBonusTable, MissingFacilitiesLowerTheHouseBonus) {
  for (int column = 0; column < 8; ++column) {
    Facilities f;
    f.Canals = !kColumns[column].canals;
    f.Norak = !kColumns[column].norak;
    f.Waterworks = !kColumns[column].waterworks;
    EXPECT_EQ(AdjustedRaceCoefficients(GetParam().race, f).PeoplePerHouseBonus.Widen(),
              GetParam().expected[column])
        << "missing " << kColumns[column].name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByStartingValue, HouseBonusTable,
    testing::Values(
        HouseBonusRow{"Gin", Race::Gin, {0, -0.5L, -1.0L, -1.5L, -1.5L, -2.0L, -2.5L, -3.0L}},
        HouseBonusRow{"Obr", Race::Obr, {-1.0L, -1.5L, -1.5L, -2.0L, -2.0L, -2.5L, -3.0L, -3.5L}},
        HouseBonusRow{
            "Broucek", Race::Broucek, {-2.0L, -2.5L, -3.0L, -3.5L, -3.5L, -4.0L, -4.5L, -5.0L}}),
    testing_support::NamedAfterRow());

TEST(RaceCoefficients, MissingWatercourseLowersTheAcreBonus) {
  Facilities f;
  f.Watercourse = false;
  const std::pair<Race, Extended> expected[] = {
      {Race::Broucek, 3.5L}, {Race::Lid, 0.0L},  {Race::Hobit, 0.0L},
      {Race::Obr, -1.0L},    {Race::Gin, -0.5L}, {Race::Efl, -0.69999999999981810106L}};
  for (const auto& [race, acreBonus] : expected) {
    EXPECT_EQ(AdjustedRaceCoefficients(race, f).PeoplePerAcreBonus.Widen(), Held(acreBonus));
  }
}

TEST(RaceCoefficients, FacilitiesNeverChangeMagePowerOrScience) {
  const Facilities none{false, false, false, false};
  for (int index = 0; index < kRaceCount; ++index) {
    const auto race = static_cast<Race>(index);
    const RaceCoefficients all = AdjustedRaceCoefficients(race, Facilities{});
    const RaceCoefficients missing = AdjustedRaceCoefficients(race, none);
    EXPECT_EQ(all.MagePowerFactor, missing.MagePowerFactor);
    EXPECT_EQ(all.ScienceFactor, missing.ScienceFactor);
  }
}

}  // namespace
}  // namespace quorvel
