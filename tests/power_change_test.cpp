// A variant's power against the player's own: the change, and the change in
// percent written with one decimal from integers alone.

#include "services/power_change.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "row_names.h"

namespace quorvel {
namespace {

// At 2147483647 a change times 1000 no longer fits 32 bits, so the rows using this value need
// 64-bit tenths.
constexpr std::int32_t kMostPower = std::numeric_limits<std::int32_t>::max();

struct PercentCase {
  const char* name;
  std::int32_t ownPower;
  std::int32_t power;
  std::optional<std::int64_t> change;
  std::optional<std::int64_t> tenths;
  const char* text;  // with a full stop; "" where there is no percent
};

// Has to follow the row type, whose `name` it reads, and stay in the same namespace: GoogleTest
// finds PrintTo by argument-dependent lookup and would otherwise print the row's raw bytes.
QUORVEL_PRINT_ROWS_BY_NAME(PercentCase)

class PowerChangeInPercent : public testing::TestWithParam<PercentCase> {};

// Each row goes through the functions in turn, one's result feeding the next. From 369175 to
// 357000 the change is -12175; -12175 * 1000 / 369175 is -32.98, so -33 tenths, written "-3.3".
TEST_P(PowerChangeInPercent, IsTheChangeInTenthsRoundedHalfAwayFromZero) {
  const PercentCase& row = GetParam();
  const std::optional<std::int64_t> change = PowerChange(row.ownPower, row.power);
  EXPECT_EQ(change, row.change);
  // Where PowerChange gives nothing, the plain difference stands in, so PercentTenths is called
  // for those rows too. Widening one operand first keeps the subtraction in 64 bits.
  const std::optional<std::int64_t> tenths =
      PercentTenths(change.value_or(std::int64_t{row.power} - row.ownPower), row.ownPower);
  if (!row.change) return;  // a row without a change shows no percent
  EXPECT_EQ(tenths, row.tenths);
  // EXPECT_EQ carries on after a mismatch; this assertion leaves the test before an empty optional
  // could be dereferenced.
  ASSERT_TRUE(tenths.has_value());
  EXPECT_EQ(PercentText(*tenths, "."), row.text);
}

// The rows around a half tenth fix the rounding: 1 in 2000 is exactly 0.5 tenths and becomes 1, 1
// in 2001 is 0.4998 and becomes 0, which is written without a sign even for a fall. From the most
// power down to 1 the quotient is just short of -1000 tenths and rounds to it.
INSTANTIATE_TEST_SUITE_P(
    Powers, PowerChangeInPercent,
    testing::Values(
        PercentCase{"TheSamePower", 369175, 369175, 0, 0, "0.0"},
        PercentCase{"ResearchAtTenThousandAcres", 369175, 357000, -12175, -33, "-3.3"},
        PercentCase{"AnExactTenth", 1000, 1055, 55, 55, "+5.5"},
        PercentCase{"AHalfTenthUpGoesUp", 2000, 2001, 1, 1, "+0.1"},
        PercentCase{"AHalfTenthDownGoesDown", 2000, 1999, -1, -1, "-0.1"},
        PercentCase{"JustBelowAHalfTenthIsZeroWithoutSign", 2001, 2002, 1, 0, "0.0"},
        PercentCase{"JustBelowAHalfTenthDownIsZeroWithoutSign", 2001, 2000, -1, 0, "0.0"},
        PercentCase{"JustAboveAHalfTenth", 1999, 2000, 1, 1, "+0.1"},
        PercentCase{"AHalfAtAWholePercent", 200, 203, 3, 15, "+1.5"},
        PercentCase{"TwiceThePower", 500000, 1000000, 500000, 1000, "+100.0"},
        PercentCase{"FromTheLeastPowerToTheMost", 1, kMostPower, kMostPower - 1,
                    std::int64_t{kMostPower - 1} * 1000, "+214748364600.0"},
        PercentCase{"FromTheMostPowerToTheLeast", kMostPower, 1, -(kMostPower - 1), -1000,
                    "-100.0"},
        PercentCase{"TheVariantFoundNoMix", 369175, 0, std::nullopt, std::nullopt, ""},
        PercentCase{"TheOwnSettingsFoundNoMix", 0, 369175, std::nullopt, std::nullopt, ""},
        PercentCase{"NeitherFoundAMix", 0, 0, std::nullopt, std::nullopt, ""}),
    ::testing_support::NamedAfterRow());

// Without a mix of its own there is nothing to take a percent of: no -100 %
// and no division by zero.
TEST(PowerChange, HasNoPercentOfAPowerOfZero) {
  EXPECT_EQ(PercentTenths(369175, 0), std::nullopt);
  // A negative own power is answered as zero is, with no percent rather than an exception.
  EXPECT_EQ(PercentTenths(-5, -1), std::nullopt);
}

// The number passed is in tenths of a percent, so 1000 is 100 %. A rise gets a plus sign, and
// below one percent a leading zero is written.
TEST(PowerChange, WritesThePercentWithTheDecimalSeparatorGiven) {
  EXPECT_EQ(PercentText(-33, ","), "-3,3");
  EXPECT_EQ(PercentText(1000, ","), "+100,0");
  EXPECT_EQ(PercentText(7, ","), "+0,7");
}

struct ShareCase {
  const char* name;
  std::int32_t power;
  std::int32_t bestPower;
  std::optional<std::int64_t> tenths;
  const char* text;  // with a comma; "" where there is no share
};

QUORVEL_PRINT_ROWS_BY_NAME(ShareCase)

class ShareOfTheBest : public testing::TestWithParam<ShareCase> {};

TEST_P(ShareOfTheBest, IsInTenthsOfAPercentRoundedHalfUp) {
  const std::optional<std::int64_t> tenths = ShareTenths(GetParam().power, GetParam().bestPower);
  EXPECT_EQ(tenths, GetParam().tenths);
  if (tenths) {
    EXPECT_EQ(TenthsText(*tenths, ","), GetParam().text);
  }
}

// 368967 of 369175 is 999.44 tenths and becomes 999, but 369030 is 999.61 and becomes 1000, so
// "100,0" may stand for slightly less than the best. Nothing caps the share at 1000, as the row
// with the most power shows. A zero on either side means no share.
INSTANTIATE_TEST_SUITE_P(
    Powers, ShareOfTheBest,
    testing::Values(ShareCase{"TheBestItself", 369175, 369175, 1000, "100,0"},
                    ShareCase{"ASecondWorkedMix", 368967, 369175, 999, "99,9"},
                    ShareCase{"JustBelowTheBestRoundsToAllOfIt", 369030, 369175, 1000, "100,0"},
                    ShareCase{"AHalfTenthGoesUp", 1, 2000, 1, "0,1"},
                    ShareCase{"JustBelowAHalfTenth", 1, 2001, 0, "0,0"},
                    ShareCase{"MoreThanTheBest", 1875717, 1875716, 1000, "100,0"},
                    ShareCase{"TheMostPowerAgainstTheLeast", kMostPower, 1,
                              std::int64_t{kMostPower} * 1000, "214748364700,0"},
                    ShareCase{"NoMixOfItsOwn", 0, 369175, std::nullopt, ""},
                    ShareCase{"NoBestMix", 369175, 0, std::nullopt, ""}),
    ::testing_support::NamedAfterRow());

// Two 32-bit values differ by at most 2^32 - 1, so both changes are impossible ones. The own power
// of 100 is a valid base, which leaves the change as the reason for the exception.
TEST(PowerChange, RefusesAChangeNoTwoPowersDifferBy) {
  EXPECT_THROW(PercentTenths(std::numeric_limits<std::int64_t>::min(), 100), std::out_of_range);
  // The shift starts from a 64-bit one because shifting a 32-bit int by 32 places is undefined.
  EXPECT_THROW(PercentTenths((std::int64_t{1} << 32) + 1, 100), std::out_of_range);
}

}  // namespace
}  // namespace quorvel
