#include "optimiser/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "optimiser/checked_arithmetic.h"
#include "row_names.h"

namespace quorvel {
namespace {

struct RoundCase {
  const char* name;
  Extended value;
  std::int32_t rounded;
};

QUORVEL_PRINT_ROWS_BY_NAME(RoundCase)

class RoundToEven : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToEven, GoesToTheNearestAndHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Round(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToEven,
    testing::Values(RoundCase{"HalfDownToZero", 0.5L, 0}, RoundCase{"OneAndAHalfUpToTwo", 1.5L, 2},
                    RoundCase{"TwoAndAHalfDownToTwo", 2.5L, 2},
                    RoundCase{"MinusHalfUpToZero", -0.5L, 0},
                    RoundCase{"MinusOneAndAHalfDownToMinusTwo", -1.5L, -2},
                    RoundCase{"MinusTwoAndAHalfUpToMinusTwo", -2.5L, -2},
                    RoundCase{"TenAndAHalfDownToTen", 10.5L, 10},
                    RoundCase{"SeventeenAndAHalfUpToEighteen", 17.5L, 18},
                    RoundCase{"JustBelowAHalf", 0.49999L, 0},
                    RoundCase{"HalfBelowTheLargest", 2147483646.5L, 2147483646},
                    RoundCase{"JustAboveTheLargest", 2147483647.4L, 2147483647},
                    RoundCase{"HalfBelowTheSmallest", -2147483648.5L, INT32_MIN},
                    RoundCase{"HalfAboveTheSmallest", -2147483647.5L, INT32_MIN}),
    testing_support::NamedAfterRow());

TEST_P(RoundToEven, TheHotLoopsConversionsAgree) {
  EXPECT_EQ(RoundToNearestEven(GetParam().value), GetParam().rounded);
  EXPECT_EQ(NearestIntegerAsReal(GetParam().value), static_cast<Extended>(GetParam().rounded));
  CheckedArithmetic checked;
  EXPECT_EQ(checked.Round(GetParam().value), GetParam().rounded);
  EXPECT_TRUE(checked.Defined());
}

TEST(HotLoopRounding, AgreesWithTheModelsRoundOnRandomValuesAndHalves) {
  std::mt19937_64 random(1216);
  std::uniform_int_distribution<std::int32_t> whole(-2000000000, 2000000000);
  std::uniform_real_distribution<double> fraction(-1.0, 1.0);
  for (int i = 0; i < 100000; ++i) {
    const Extended base = static_cast<Extended>(whole(random));
    for (Extended x :
         {base + 0.5L, base - 0.5L, base + static_cast<Extended>(fraction(random)), base / 7.0L}) {
      ASSERT_EQ(RoundToNearestEven(x), Round(x)) << static_cast<double>(x);
      ASSERT_EQ(NearestIntegerAsReal(x), static_cast<Extended>(Round(x))) << static_cast<double>(x);
    }
  }
}

TEST(CheckedArithmetic, MarksUndefinedWhatTheThrowingFormsRefuse) {
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  const Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();
  for (Extended x : {2147483647.5L, -2147483649.0L, infinity, notANumber}) {
    CheckedArithmetic checked;
    checked.Round(x);
    EXPECT_FALSE(checked.Defined()) << static_cast<double>(x);
  }
  for (auto [a, b] : {std::pair{1.0L, 0.0L}, std::pair{0.0L, 0.0L},
                      std::pair{std::numeric_limits<Extended>::max(), 0.5L}}) {
    CheckedArithmetic checked;
    checked.Divide(a, b);
    EXPECT_FALSE(checked.Defined());
  }
  CheckedArithmetic checked;
  EXPECT_EQ(checked.Int32(INT32_MAX), INT32_MAX);
  EXPECT_EQ(checked.Divide(1.0L, 4.0L), 0.25L);
  EXPECT_TRUE(checked.Defined());
  checked.Int32(std::int64_t{INT32_MIN} - 1);
  EXPECT_FALSE(checked.Defined());
}

TEST(Round, OutOfRangeOrNotANumberIsAnError) {
  EXPECT_THROW(Round(2147483647.5L), ArithmeticError);
  EXPECT_THROW(Round(-2147483649.0L), ArithmeticError);
  EXPECT_THROW(Round(std::numeric_limits<Extended>::infinity()), ArithmeticError);
  EXPECT_THROW(Round(std::numeric_limits<Extended>::quiet_NaN()), ArithmeticError);
}

TEST(Divide, ZeroDivisorAndOverflowAreErrors) {
  EXPECT_THROW(Divide(1.0L, 0.0L), ArithmeticError);
  EXPECT_THROW(Divide(0.0L, 0.0L), ArithmeticError);
  EXPECT_THROW(Divide(std::numeric_limits<Extended>::max(), 0.5L), ArithmeticError);
  EXPECT_EQ(Divide(1.0L, 4.0L), 0.25L);
}

TEST(CheckedInt32, RefusesValuesOutsideThe32BitRange) {
  EXPECT_EQ(CheckedInt32(INT32_MAX), INT32_MAX);
  EXPECT_THROW(CheckedInt32(std::int64_t{INT32_MAX} + 1), ArithmeticError);
  EXPECT_THROW(CheckedInt32(std::int64_t{INT32_MIN} - 1), ArithmeticError);
}

TEST(ExtendedConstants, AreTheNearestExtendedValues) {
  // A 0.1 held in double precision would make the model's figures drift.
  EXPECT_NE(0.1L, static_cast<Extended>(0.1));
  EXPECT_EQ(1.0L / 3.0L, 0.333333333333333333342368351437379203947L);
}

}  // namespace
}  // namespace quorvel
