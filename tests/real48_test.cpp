/*
 * Pins down what is lost when an Extended value is stored as a Real48. Each check sends a value
 * through FromExtended and back through Widen, then compares the result with the expected number,
 * as decimal text for the coefficients and directly for the edge cases. Together they cover
 * rounding to 40 bits, ties, a carry into the exponent, and both ends of the range.
 */
#include "arithmetic/real48.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "arithmetic/decimal_constants.h"
#include "extended_printing.h"
#include "row_names.h"

namespace quorvel {
namespace {

// Twenty decimals are enough to show the storage error, which for 1.2 first appears in the
// thirteenth.
std::string Digits(Extended value) { return FixedDecimals(value, 20); }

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

// Between 1 and 2 the held values lie 2^-39 apart, about 1.82e-12, so 1.2 may be off by up to half
// of that and is off by 7.28e-13. The spacing halves with each lower power of two, hence the
// smaller errors further down. 5.5, -1 and 0 fit in 40 bits and must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    CoefficientTable, Real48HeldValue,
    testing::Values(HeldValue{"OnePointTwo", nearest::k1_2, "1.20000000000072759576"},
                    HeldValue{"OnePointOneFive", nearest::k1_15, "1.14999999999963620212"},
                    HeldValue{"OnePointOne", nearest::k1_1, "1.10000000000036379788"},
                    HeldValue{"PointNine", nearest::k0_9, "0.89999999999963620212"},
                    HeldValue{"PointEightFive", nearest::k0_85, "0.85000000000036379788"},
                    HeldValue{"PointEight", nearest::k0_8, "0.80000000000018189894"},
                    HeldValue{"PointSeven", nearest::k0_7, "0.69999999999981810106"},
                    HeldValue{"MinusPointTwo", -nearest::k0_2, "-0.20000000000004547474"},
                    HeldValue{"PointThree", nearest::k0_3, "0.30000000000018189894"},
                    HeldValue{"PointOneFive", nearest::k0_15, "0.15000000000009094947"},
                    HeldValue{"PointThreeFive", nearest::k0_35, "0.34999999999990905053"},
                    HeldValue{"PointTwo", nearest::k0_2, "0.20000000000004547474"},
                    HeldValue{"FivePointFiveExactly", Extended(5.5), "5.50000000000000000000"},
                    HeldValue{"MinusOneExactly", Extended(-1), "-1.00000000000000000000"},
                    HeldValue{"ZeroExactly", Extended(0), "0.00000000000000000000"}),
    testing_support::NamedAfterRow());

TEST(Real48, HalfwayValuesRoundAwayFromZero) {
  const Extended ulp = Extended(0x1p-39);  // spacing of 40-bit significands in [1, 2)
  // This tie tells the rule from half-to-even, which would go back to 1. The negative twin below
  // rules out rounding ties towards plus infinity.
  EXPECT_EQ(Real48::FromExtended(Extended(1) + ulp / Extended(2)).Widen(), Extended(1) + ulp);
  EXPECT_EQ(Real48::FromExtended(-(Extended(1) + ulp / Extended(2))).Widen(), -(Extended(1) + ulp));
  EXPECT_EQ(Real48::FromExtended(Extended(1) + Extended(3) * ulp / Extended(2)).Widen(),
            Extended(1) + Extended(2) * ulp);
}

// The value lies a quarter of a spacing below 2, nearer to 2 than to 2 - 2^-39, the largest held
// value under it. Rounding overflows a significand of all ones, so the exponent has to grow by
// one.
TEST(Real48, RoundingUpCarriesIntoTheExponent) {
  EXPECT_EQ(Real48::FromExtended(Extended(2) - Extended(0x1p-41)).Widen(), Extended(2));
}

TEST(Real48, OverflowIsAnErrorAndTinyValuesBecomeZero) {
  EXPECT_THROW(Real48::FromExtended(Extended(0x1p130)), ArithmeticError);
  EXPECT_THROW(Real48::FromExtended(std::numeric_limits<Extended>::quiet_NaN()), ArithmeticError);
  // Too small a value gives zero without an exception, unlike one too large; 2^-128 is still held
  // exactly.
  EXPECT_EQ(Real48::FromExtended(Extended(0x1p-140)).Widen(), Extended(0));
  EXPECT_EQ(Real48::FromExtended(Extended(0x1p-128)).Widen(), Extended(0x1p-128));
}

}  // namespace
}  // namespace quorvel
