// The decimal digits of an extended value from its exact binary value: worked
// examples on every build, and on the x87 build the digits glibc's printf
// writes, for the ratio's 15 digits and for every other count.

#include "arithmetic/exact_decimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "arithmetic/decimal_constants.h"
#include "extended_printing.h"
#include "row_names.h"

namespace quorvel {
namespace {

// The digits carry no sign, point or trailing zeros, and the exponent is the power of ten of the
// first digit: "125" with 5 stands for 1.25 × 10^5 = 125000. Zero is the single digit "0" with
// exponent 0.
struct DigitsCase {
  const char* name;
  Extended value;
  int significant;
  const char* digits;
  std::int32_t exponent;
};

QUORVEL_PRINT_ROWS_BY_NAME(DigitsCase)

class Significant : public testing::TestWithParam<DigitsCase> {};

TEST_P(Significant, RoundsTheExactValueHalfToEven) {
  const DecimalDigits d = SignificantDigits(GetParam().value, GetParam().significant);
  EXPECT_EQ(d.Digits, GetParam().digits);
  EXPECT_EQ(d.Exponent, GetParam().exponent);
  EXPECT_EQ(d.Negative, GetParam().value < Extended(0));
}

// Halves and eighths are exact in binary, so these rows are true ties. 99.5 to two digits lies
// midway between 99 and 100; the even choice is 100, whose zeros are dropped, which leaves "1" and
// moves the exponent from 1 to 2.
INSTANTIATE_TEST_SUITE_P(
    Examples, Significant,
    testing::Values(
        DigitsCase{"OneThird", nearest::kOneThird, 15, "333333333333333", -1},
        DigitsCase{"TwoAndAHalfToEven", Extended(2.5), 1, "2", 0},
        DigitsCase{"ThreeAndAHalfToEven", Extended(3.5), 1, "4", 0},
        DigitsCase{"MinusTwoAndAHalfToEven", Extended(-2.5), 1, "2", 0},
        DigitsCase{"EighthToEven", Extended(0.125), 2, "12", -1},
        DigitsCase{"ThreeEighthsToEven", Extended(0.375), 2, "38", -1},
        DigitsCase{"CarryIntoANewDigit", Extended(99.5), 2, "1", 2},
        DigitsCase{"TrailingZerosDropped", Extended(125000), 15, "125", 5},
        DigitsCase{"Zero", Extended(0), 15, "0", 0},
        // 0.1 in extended lies above 0.1: the 20th digit shows it.
        DigitsCase{"OneTenth", nearest::k0_1, 21, "100000000000000000001", -1},
        // The ratio of a whole power to a land of 10,000 acres or more.
        DigitsCase{"RatioOfAThird", Extended(1000000) / Extended(30000), 15, "333333333333333", 1},
        DigitsCase{"Ratio33Point3339", Extended(1666695) / Extended(50000), 15, "333339", 1}),
    testing_support::NamedAfterRow());

TEST(ExactDigits, AreEveryDigitOfTheBinaryValue) {
  // Widening the double keeps its error, so these 55 digits differ from those of nearest::k0_1
  // after the 17th.
  const DecimalDigits tenth = ExactDigits(Extended(0.1));  // the double nearest to 0.1
  EXPECT_EQ(tenth.Digits, "1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(tenth.Exponent, -1);
  const DecimalDigits twoTo64 = ExactDigits(Extended(0x1p64));
  EXPECT_EQ(twoTo64.Digits, "18446744073709551616");
  EXPECT_EQ(twoTo64.Exponent, 19);
}

TEST(ExactDigits, ReachTheEndsOfTheFormat) {
  const DecimalDigits largest = SignificantDigits(std::numeric_limits<Extended>::max(), 21);
  EXPECT_EQ(largest.Digits, "118973149535723176502");
  EXPECT_EQ(largest.Exponent, 4932);
  // This is 2^-16445, whose exact expansion runs to thousands of digits, so the rounding to 21 has
  // a long tail to take into account.
  const DecimalDigits smallest = SignificantDigits(std::numeric_limits<Extended>::denorm_min(), 21);
  EXPECT_EQ(smallest.Digits, "364519953188247460253");
  EXPECT_EQ(smallest.Exponent, -4951);
}

TEST(ExactDigits, RefuseWhatIsNotFinite) {
  EXPECT_THROW(ExactDigits(std::numeric_limits<Extended>::infinity()), std::invalid_argument);
  EXPECT_THROW(ExactDigits(std::numeric_limits<Extended>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(SignificantDigits(Extended(1), 0), std::invalid_argument);
}

#if !QUORVEL_SOFT_EXTENDED

// What glibc's printf writes: "d.ddde±x" to `significant` digits.
DecimalDigits Printed(Extended value, int significant) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*Le", significant - 1, value);
  std::string mantissa(text, std::strchr(text, 'e'));
  DecimalDigits d;
  d.Negative = mantissa[0] == '-';
  if (d.Negative) mantissa.erase(0, 1);
  // With one digit asked for, printf writes no point and the mantissa is a lone digit. Otherwise
  // substr(2) skips the first digit and the point: "1.250" gives "1250", which the loop below
  // trims to "125", the form SignificantDigits returns.
  d.Digits = mantissa.substr(0, 1) + (mantissa.size() > 2 ? mantissa.substr(2) : "");
  while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
  d.Exponent = std::atoi(std::strchr(text, 'e') + 1);
  return d;
}

// A failed ASSERT leaves only this function, so a calling loop goes on to its next value.
void ExpectPrintfDigits(Extended value, int significant) {
  const DecimalDigits ours = SignificantDigits(value, significant);
  const DecimalDigits printed = Printed(value, significant);
  ASSERT_EQ(ours.Digits, printed.Digits) << FixedDecimals(value, 30) << " to " << significant;
  ASSERT_EQ(ours.Exponent, printed.Exponent) << FixedDecimals(value, 30);
  ASSERT_EQ(ours.Negative, printed.Negative);
}

TEST(SignificantDigitsOnTheX87Build, AreGlibcsForEveryRatioOfAWholePowerToALand) {
  std::mt19937_64 random(15);
  // Acres start at 10000, so the divisor is never zero; a power of 0 can be drawn, and both sides
  // must then give "0" with exponent 0.
  std::uniform_int_distribution<std::int32_t> power(0, 40000000), acres(10000, 500000);
  for (int i = 0; i < 50000; ++i) {
    ExpectPrintfDigits(Extended(power(random)) / Extended(acres(random)), 15);
  }
}

TEST(SignificantDigitsOnTheX87Build, AreGlibcsForAnyCountOfDigitsAndExactTies) {
  std::mt19937_64 random(16);
  // Because bits starts at 1, the shift by 64 − bits stays within 0 to 63; a shift by 64 would be
  // undefined.
  std::uniform_int_distribution<int> digits(1, 25), exponent(-80, 80), bits(1, 64);
  for (int i = 0; i < 20000; ++i) {
    // Random significands, and values with few bits, many of them exact
    // decimal ties at some count of digits.
    const std::uint64_t significand = random() >> (i % 2 == 0 ? 0 : 64 - bits(random));
    // Setting the lowest bit keeps the value from being zero. A short significand such as 5 with
    // exponent -1 gives 2.5, a tie at one digit.
    const Extended value = Compose(i % 3 == 0, exponent(random), significand | 1);
    ExpectPrintfDigits(value, digits(random));
  }
}

TEST(SignificantDigitsOnTheX87Build, AreGlibcsAtTheEndsOfTheFormat) {
  for (Extended value : {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
                         std::numeric_limits<Extended>::denorm_min(), Compose(false, -16000, 1)}) {
    for (int significant : {1, 15, 21, 40}) ExpectPrintfDigits(value, significant);
  }
}

TEST(FixedDecimalsOnTheX87Build, AreGlibcsPercentLf) {
  std::mt19937_64 random(17);
  std::uniform_int_distribution<int> decimals(0, 25), exponent(-60, 60);
  for (int i = 0; i < 5000; ++i) {
    const Extended value = Compose(i % 2 == 0, exponent(random), random() | 1);
    const int places = decimals(random);
    // FixedDecimals throws when the first digit lies below the last place kept, so such draws are
    // passed over: 0.5 with no places gives −1 + 1 + 0 = 0, which is below 1.
    if (ExactDigits(value).Exponent + 1 + places < 1) continue;
    char text[256];
    std::snprintf(text, sizeof text, "%.*Lf", places, value);
    ASSERT_EQ(FixedDecimals(value, places), text);
  }
}

#endif

}  // namespace
}  // namespace quorvel
