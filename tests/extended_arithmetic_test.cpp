/*
 * Checks the rounding, division and narrowing of extended values at the edges where they change
 * their answer or refuse. The same rows and random values go through several rounding functions,
 * which must agree with each other and, on the x87 build, with the C library. Refusal comes in two
 * forms that are tested on the same kinds of input: the free functions throw ArithmeticError,
 * while CheckedArithmetic carries on and records the failure for Defined() to report afterwards.
 * The last tests take values apart into significand and exponent and put them together again.
 */
#include "arithmetic/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "arithmetic/checked_arithmetic.h"
#include "extended_printing.h"
#include "row_names.h"

namespace quorvel {
namespace {

struct RoundCase {
  const char* name;
  double value;  // every value here is a double, held exactly by Extended
  std::int32_t rounded;
};

QUORVEL_PRINT_ROWS_BY_NAME(RoundCase)

class RoundToEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToEven, GoesToTheNearestAndHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Round(Extended(GetParam().value)), GetParam().rounded);
}

// The range applies to the rounded result, not to the input: 2147483647.4 is above INT32_MAX yet
// rounds into range, and −2147483648.5 is below INT32_MIN yet its even neighbour is INT32_MIN
// itself. Each row runs through both TEST_P bodies of this suite.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToEven,
    testing::Values(RoundCase{"HalfDownToZero", 0.5, 0}, RoundCase{"OneAndAHalfUpToTwo", 1.5, 2},
                    RoundCase{"TwoAndAHalfDownToTwo", 2.5, 2},
                    RoundCase{"MinusHalfUpToZero", -0.5, 0},
                    RoundCase{"MinusOneAndAHalfDownToMinusTwo", -1.5, -2},
                    RoundCase{"MinusTwoAndAHalfUpToMinusTwo", -2.5, -2},
                    RoundCase{"TenAndAHalfDownToTen", 10.5, 10},
                    RoundCase{"SeventeenAndAHalfUpToEighteen", 17.5, 18},
                    RoundCase{"JustBelowAHalf", 0.49999, 0},
                    RoundCase{"HalfBelowTheLargest", 2147483646.5, 2147483646},
                    RoundCase{"JustAboveTheLargest", 2147483647.4, 2147483647},
                    RoundCase{"HalfBelowTheSmallest", -2147483648.5, INT32_MIN},
                    RoundCase{"HalfAboveTheSmallest", -2147483647.5, INT32_MIN}),
    testing_support::NamedAfterRow());

TEST_P(RoundToEven, TheHotLoopsConversionsAgree) {
  const Extended value = Extended(GetParam().value);
  EXPECT_EQ(RoundToNearestEven(value), GetParam().rounded);
  // Equality treats −0 and +0 as the same, so the row for −0.5 says nothing about the sign of the
  // zero; NearestIntegerAsRealGivesPlusZeroBelowAHalf looks at that.
  EXPECT_EQ(NearestIntegerAsReal(value), Extended(GetParam().rounded));
  CheckedArithmetic checked;
  EXPECT_EQ(checked.Round(value), GetParam().rounded);
  EXPECT_TRUE(checked.Defined());
}

// The rounding of the x87 build checked against the C library's, which
// shares nothing with the fistp of the hot loop; the software build's is
// checked against the x87 unit bit for bit by the differential test.
std::int64_t ReferenceRound(Extended x) {
#if QUORVEL_SOFT_EXTENDED
  return RoundToNearestEven(x);
#else
  // rintl follows the current rounding mode, by default to nearest with halves to even. Its result
  // is already whole, so the cast cuts nothing off.
  return static_cast<std::int64_t>(__builtin_rintl(x));
#endif
}

TEST(HotLoopRounding, AgreesWithTheModelsRoundOnRandomValuesAndHalves) {
  std::mt19937_64 random(1216);
  // The bounds stay well inside the 32-bit range, so adding up to 1 can't make Round throw.
  std::uniform_int_distribution<std::int32_t> whole(-2000000000, 2000000000);
  std::uniform_real_distribution<double> fraction(-1.0, 1.0);
  for (int i = 0; i < 100000; ++i) {
    const Extended base = Extended(whole(random));
    for (Extended x : {base + Extended(0.5), base - Extended(0.5),
                       base + Extended(fraction(random)), base / Extended(7)}) {
      ASSERT_EQ(RoundToNearestEven(x), ReferenceRound(x)) << ToDouble(x);
      ASSERT_EQ(Round(x), ReferenceRound(x)) << ToDouble(x);
      ASSERT_EQ(NearestIntegerAsReal(x), Extended(ReferenceRound(x))) << ToDouble(x);
    }
  }
}

TEST(HotLoopRounding, NearestIntegerAsRealGivesPlusZeroBelowAHalf) {
  // (x + 1.5 × 2^63) − 1.5 × 2^63 is +0 for −0.3 and for −0: both types
  // give those bits, so that a later product or sum sees the same zero.
  for (double x : {-0.3, -0.0, 0.0, 0.49}) {
    // The sign has to be read from the bits, since −0 == +0. For −0.3, extended values near 1.5 ×
    // 2^63 are 1 apart, so the sum rounds back to 1.5 × 2^63 and the subtraction leaves +0.
    EXPECT_FALSE(AsSoftExtended(NearestIntegerAsReal(Extended(x))).Negative()) << x;
  }
}

TEST(CheckedArithmetic, MarksUndefinedWhatTheThrowingFormsRefuse) {
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  const Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();
  // 2147483647.5 is a tie whose even neighbour, 2147483648, is one too large; −2147483649 is the
  // first whole number below the range.
  for (Extended x : {Extended(2147483647.5), Extended(-2147483649.0), infinity, notANumber}) {
    CheckedArithmetic checked;
    checked.Round(x);
    EXPECT_FALSE(checked.Defined()) << ToDouble(x);
  }
  for (auto [a, b] : {std::pair{Extended(1), Extended(0)}, std::pair{Extended(0), Extended(0)},
                      std::pair{std::numeric_limits<Extended>::max(), Extended(0.5)}}) {
    CheckedArithmetic checked;
    checked.Divide(a, b);
    EXPECT_FALSE(checked.Defined());
  }
  // One checker takes several operations in a row: the good ones leave it defined, and a single
  // bad one is enough to change that.
  CheckedArithmetic checked;
  EXPECT_EQ(checked.Int32(INT32_MAX), INT32_MAX);
  EXPECT_EQ(checked.Divide(Extended(1), Extended(4)), Extended(0.25));
  EXPECT_TRUE(checked.Defined());
  checked.Int32(std::int64_t{INT32_MIN} - 1);
  EXPECT_FALSE(checked.Defined());
}

TEST(Round, OutOfRangeOrNotANumberIsAnError) {
  EXPECT_THROW(Round(Extended(2147483647.5)), ArithmeticError);
  EXPECT_THROW(Round(Extended(-2147483649.0)), ArithmeticError);
  EXPECT_THROW(Round(std::numeric_limits<Extended>::infinity()), ArithmeticError);
  EXPECT_THROW(Round(std::numeric_limits<Extended>::quiet_NaN()), ArithmeticError);
}

TEST(Divide, ZeroDivisorAndOverflowAreErrors) {
  EXPECT_THROW(Divide(Extended(1), Extended(0)), ArithmeticError);
  EXPECT_THROW(Divide(Extended(0), Extended(0)), ArithmeticError);
  EXPECT_THROW(Divide(std::numeric_limits<Extended>::max(), Extended(0.5)), ArithmeticError);
  EXPECT_EQ(Divide(Extended(1), Extended(4)), Extended(0.25));
}

TEST(CheckedInt32, RefusesValuesOutsideThe32BitRange) {
  EXPECT_EQ(CheckedInt32(INT32_MAX), INT32_MAX);
  EXPECT_THROW(CheckedInt32(std::int64_t{INT32_MAX} + 1), ArithmeticError);
  EXPECT_THROW(CheckedInt32(std::int64_t{INT32_MIN} - 1), ArithmeticError);
}

TEST(ExactExtended, IsTheSignificandTimesThePowerOfTwo) {
  EXPECT_EQ(ExactExtended(3, -1), Extended(1.5));
  EXPECT_EQ(ExactExtended(0xC000000000000000, -64), Extended(0.75));
  EXPECT_EQ(ExactExtended(1, 100), Extended(0x1p100));
}

TEST(DecomposeAndCompose, GiveTheExactSignificandAndExponentAndBack) {
  const Decomposition d = Decompose(Extended(-6.5));  // -13 × 2^-1
  EXPECT_TRUE(d.Negative);
  // 6.5 is 13 × 2^-1, and 13 takes four bits, so a shift by 60 brings its top bit to bit 63. The
  // exponent falls by the same 60, from −1 to −61.
  EXPECT_EQ(d.Significand, std::uint64_t{13} << 60);
  EXPECT_EQ(d.Exponent, -61);
  EXPECT_EQ(Compose(true, -61, std::uint64_t{13} << 60), Extended(-6.5));
  // Compose also takes a significand whose top bit is not set, so callers need not shift it up
  // first.
  EXPECT_EQ(Compose(false, -1, 13), Extended(6.5));
  EXPECT_EQ(Decompose(Extended(0)).Significand, 0u);
}

TEST(ExtendedArithmetic, NamesItsKind) {
  EXPECT_STREQ(kExtendedArithmeticName, QUORVEL_SOFT_EXTENDED ? "software" : "x87");
}

}  // namespace
}  // namespace quorvel
