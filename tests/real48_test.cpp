#include "optimiser/real48.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "row_names.h"

namespace quorvel {
namespace {

std::string Digits(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.20Lf", value);
  return text;
}

struct HeldValue {
  const char* name;
  Extended written;
  const char* held;  // the nearest 40-bit-significand value, 20 decimals
};

QUORVEL_PRINT_ROWS_BY_NAME(HeldValue)

class Real48HeldValue : public testing::TestWithParam<HeldValue> {};

TEST_P(Real48HeldValue, AssignmentRoundsToTheNearest40BitSignificand) {
  EXPECT_EQ(Digits(Real48::FromExtended(GetParam().written).Widen()), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    CoefficientTable, Real48HeldValue,
    testing::Values(HeldValue{"OnePointTwo", 1.2L, "1.20000000000072759576"},
                    HeldValue{"OnePointOneFive", 1.15L, "1.14999999999963620212"},
                    HeldValue{"OnePointOne", 1.1L, "1.10000000000036379788"},
                    HeldValue{"PointNine", 0.9L, "0.89999999999963620212"},
                    HeldValue{"PointEightFive", 0.85L, "0.85000000000036379788"},
                    HeldValue{"PointEight", 0.8L, "0.80000000000018189894"},
                    HeldValue{"PointSeven", 0.7L, "0.69999999999981810106"},
                    HeldValue{"MinusPointTwo", -0.2L, "-0.20000000000004547474"},
                    HeldValue{"PointThree", 0.3L, "0.30000000000018189894"},
                    HeldValue{"PointOneFive", 0.15L, "0.15000000000009094947"},
                    HeldValue{"PointThreeFive", 0.35L, "0.34999999999990905053"},
                    HeldValue{"PointTwo", 0.2L, "0.20000000000004547474"},
                    HeldValue{"FivePointFiveExactly", 5.5L, "5.50000000000000000000"},
                    HeldValue{"MinusOneExactly", -1.0L, "-1.00000000000000000000"},
                    HeldValue{"ZeroExactly", 0.0L, "0.00000000000000000000"}),
    testing_support::NamedAfterRow());

TEST(Real48, HalfwayValuesRoundAwayFromZero) {
  const Extended ulp = 0x1p-39L;  // spacing of 40-bit significands in [1, 2)
  EXPECT_EQ(Real48::FromExtended(1.0L + ulp / 2).Widen(), 1.0L + ulp);
  EXPECT_EQ(Real48::FromExtended(-(1.0L + ulp / 2)).Widen(), -(1.0L + ulp));
  EXPECT_EQ(Real48::FromExtended(1.0L + 3 * ulp / 2).Widen(), 1.0L + 2 * ulp);
}

TEST(Real48, RoundingUpCarriesIntoTheExponent) {
  EXPECT_EQ(Real48::FromExtended(2.0L - 0x1p-41L).Widen(), 2.0L);
}

TEST(Real48, BitPatternHasExponentBiasedBy129AndSignInBit47) {
  EXPECT_EQ(Real48::FromExtended(1.0L).Bits(), 129u);
  EXPECT_EQ(Real48::FromExtended(-1.0L).Bits(), (std::uint64_t{1} << 47) | 129u);
  EXPECT_EQ(Real48::FromExtended(1.5L).Bits(), (std::uint64_t{1} << 46) | 129u);
  EXPECT_EQ(Real48::FromExtended(0.0L).Bits(), 0u);
  const Real48 value = Real48::FromExtended(-0.2L);
  EXPECT_EQ(Real48::FromBits(value.Bits()), value);
}

TEST(Real48, OverflowIsAnErrorAndTinyValuesBecomeZero) {
  EXPECT_THROW(Real48::FromExtended(0x1p130L), ArithmeticError);
  EXPECT_THROW(Real48::FromExtended(__builtin_nanl("")), ArithmeticError);
  EXPECT_EQ(Real48::FromExtended(0x1p-140L).Widen(), 0.0L);
  EXPECT_EQ(Real48::FromExtended(0x1p-128L).Widen(), 0x1p-128L);
}

}  // namespace
}  // namespace quorvel
