// The software extended type on its own, with results worked out by hand
// from the x87 rules: these run on every build, also where no x87 unit is
// there to compare with (soft_extended_differential_test.cpp compares the two
// where there is).

#include "arithmetic/soft_extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "extended_printing.h"

namespace quorvel {
namespace {

using Soft = SoftExtended;
using Limits = std::numeric_limits<Soft>;

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// The exact bits, so that +0 and −0 and two NaNs are told apart.
void ExpectBits(Soft actual, std::uint16_t signExponent, std::uint64_t significand) {
  EXPECT_EQ(actual.SignExponentBits(), signExponent) << std::hex << actual.SignificandBits();
  EXPECT_EQ(actual.SignificandBits(), significand) << std::hex << actual.SignExponentBits();
}

Soft Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return Soft::FromBits(signExponent, significand);
}

TEST(SoftExtendedRounding, AnExactTieInASumGoesToTheEvenNeighbour) {
  // 1 + 2^-64 lies halfway between 1 and the next value up; 1 is even.
  ExpectBits(Soft(1) + Soft(0x1p-64), 0x3FFF, kTop);
  // 1 + 2^-63 is odd: the tie goes up to 1 + 2^-62.
  ExpectBits(Bits(0x3FFF, kTop + 1) + Soft(0x1p-64), 0x3FFF, kTop + 2);
  // A hair above the half rounds up, a hair below down.
  ExpectBits(Soft(1) + (Soft(0x1p-64) + Soft(0x1p-120)), 0x3FFF, kTop + 1);
  ExpectBits(Soft(1) + (Soft(0x1p-64) - Soft(0x1p-120)), 0x3FFF, kTop);
}

TEST(SoftExtendedRounding, AnExactTieInAProductGoesToTheEvenNeighbour) {
  // (2^32 + 1)^2 = 2^64 + 2^33 + 1 needs 65 bits: the last is an exact half.
  const Soft x = Soft(std::uint64_t{4294967297});
  ExpectBits(x * x, 0x3FFF + 64, kTop + (std::uint64_t{1} << 32));
  // (2^32 + 1)(2^32 + 3) = 2^64 + 2^34 + 3: kept 2^63 + 2^33 + 1 is odd, so
  // the half goes up.
  const Soft y = Soft(std::uint64_t{4294967299});
  ExpectBits(x * y, 0x3FFF + 64, kTop + (std::uint64_t{1} << 33) + 2);
}

TEST(SoftExtendedRounding, QuotientsRoundOnceToTheNearest) {
  ExpectBits(Soft(1) / Soft(3), 0x3FFD, 0xAAAAAAAAAAAAAAAB);
  ExpectBits(Soft(2) / Soft(3), 0x3FFE, 0xAAAAAAAAAAAAAAAB);
  ExpectBits(Soft(1) / Soft(10), 0x3FFB, 0xCCCCCCCCCCCCCCCD);
  ExpectBits(Soft(-7) / Soft(7), 0xBFFF, kTop);
}

TEST(SoftExtendedRounding, CancellationIsExact) {
  ExpectBits(Bits(0x3FFF, kTop + 1) - Soft(1), 0x3FFF - 63, kTop);           // 2^-63
  ExpectBits(Soft(1) - Bits(0x3FFE, ~std::uint64_t{0}), 0x3FFF - 64, kTop);  // 2^-64
}

TEST(SoftExtendedSubnormals, AreRoundedOnTheirOwnGrid) {
  const Soft tiny = Limits::denorm_min();                   // 2^-16445
  ExpectBits(tiny / Soft(2), 0x0000, 0);                    // half the smallest: a tie, to 0
  ExpectBits(tiny * Soft(1.5), 0x0000, 2);                  // one and a half: a tie, to 2
  ExpectBits(tiny * Soft(2.5), 0x0000, 2);                  // two and a half: to 2
  ExpectBits(Limits::min() - tiny, 0x0000, kTop - 1);       // the largest subnormal
  ExpectBits(Bits(0x0000, kTop - 1) + tiny, 0x0001, kTop);  // carries into the normals
  ExpectBits(Limits::min() / Soft(0x1p64), 0x0000, 0);      // 2^-16446: a tie, to 0
  ExpectBits(-Limits::min() * Soft(0x1p-63), 0x8000, 1);    // the smallest, negative
  ExpectBits(Bits(0x0000, 3) * Soft(0.5), 0x0000, 2);       // 1.5 units: to 2
}

TEST(SoftExtendedOverflow, GivesInfinityWithTheSign) {
  ExpectBits(Limits::max() * Soft(2), 0x7FFF, kTop);
  ExpectBits(Limits::max() + Limits::max(), 0x7FFF, kTop);
  ExpectBits(-Limits::max() * Soft(2), 0xFFFF, kTop);
  ExpectBits(Limits::max() / Soft(0.5), 0x7FFF, kTop);
  // Half a unit above the largest value still rounds down to it: the tie's
  // even neighbour would be 2^16384, which overflows, but the largest is odd.
  ExpectBits(Limits::max() + Bits(0x7FFE - 64, kTop), 0x7FFF, kTop);
  ExpectBits(Limits::max() + Bits(0x7FFE - 65, kTop), 0x7FFE, ~std::uint64_t{0});
}

TEST(SoftExtendedInvalid, GivesTheRealIndefinite) {
  const std::uint64_t indefinite = kTop | (kTop >> 1);
  ExpectBits(Soft(0) / Soft(0), 0xFFFF, indefinite);
  ExpectBits(Limits::infinity() - Limits::infinity(), 0xFFFF, indefinite);
  ExpectBits(Soft(0) * Limits::infinity(), 0xFFFF, indefinite);
  ExpectBits(Limits::infinity() / -Limits::infinity(), 0xFFFF, indefinite);
  EXPECT_TRUE((Limits::quiet_NaN() + Soft(1)).IsNaN());
}

TEST(SoftExtendedDivisionByZero, GivesInfinityWithTheSign) {
  ExpectBits(Soft(1) / Soft(0), 0x7FFF, kTop);
  ExpectBits(Soft(-1) / Soft(0), 0xFFFF, kTop);
  ExpectBits(Soft(1) / -Soft(0), 0xFFFF, kTop);
  ExpectBits(Limits::denorm_min() / Soft(0), 0x7FFF, kTop);
}

TEST(SoftExtendedSignedZeros, FollowRoundingToNearest) {
  ExpectBits(-Soft(0) + -Soft(0), 0x8000, 0);
  ExpectBits(-Soft(0) + Soft(0), 0x0000, 0);
  ExpectBits(Soft(5) - Soft(5), 0x0000, 0);
  ExpectBits(-Soft(0) * Soft(5), 0x8000, 0);
  ExpectBits(Soft(0) / Soft(-5), 0x8000, 0);
  ExpectBits(Soft(-0.0), 0x8000, 0);
}

TEST(SoftExtendedComparisons, OrderAsTheX87UnitDoes) {
  const Soft nan = Limits::quiet_NaN();
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < Soft(1) || nan > Soft(1) || nan <= Soft(1) || nan >= Soft(1));
  EXPECT_TRUE(-Soft(0) == Soft(0));
  EXPECT_FALSE(-Soft(0) < Soft(0));
  EXPECT_TRUE(-Soft(0) <= Soft(0));
  EXPECT_TRUE(Soft(-2) < Soft(-1));
  EXPECT_TRUE(Limits::denorm_min() > Soft(0));
  EXPECT_TRUE(-Limits::infinity() < -Limits::max());
  EXPECT_TRUE(Bits(0x3FFF, kTop + 1) > Soft(1));
}

TEST(SoftExtendedConversions, HoldEveryIntegerAndDoubleExactly) {
  ExpectBits(Soft(std::numeric_limits<std::int64_t>::min()), 0xC03E, kTop);
  ExpectBits(Soft(std::numeric_limits<std::uint64_t>::max()), 0x403E, ~std::uint64_t{0});
  ExpectBits(Soft(std::int32_t{-1}), 0xBFFF, kTop);
  ExpectBits(Soft(std::numeric_limits<double>::denorm_min()), 0x3FFF - 1074, kTop);
  ExpectBits(Soft(0.1), 0x3FFB, 0xCCCCCCCCCCCCD000);
  ExpectBits(Soft(-std::numeric_limits<double>::infinity()), 0xFFFF, kTop);
  EXPECT_TRUE(Soft(std::numeric_limits<double>::signaling_NaN()).IsNaN());
}

TEST(SoftExtendedConversions, ToDoubleRoundsToTheNearestEven) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>((Soft(1) + Soft(0x1p-53)).ToDouble()),
            std::bit_cast<std::uint64_t>(1.0));
  EXPECT_EQ((Soft(1) + Soft(0x1p-52) + Soft(0x1p-53)).ToDouble(), 1.0 + 0x1p-51);
  EXPECT_EQ((Soft(1) + Soft(0x1p-53) + Soft(0x1p-60)).ToDouble(), 1.0 + 0x1p-52);
  EXPECT_EQ((Soft(1) / Soft(3)).ToDouble(), 1.0 / 3.0);
  EXPECT_EQ(Limits::max().ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ((Soft(0x1p-1074) * Soft(0.5)).ToDouble(), 0.0);         // a tie, to 0
  EXPECT_EQ((Soft(0x1p-1074) * Soft(0.75)).ToDouble(), 0x1p-1074);  // above the tie
  EXPECT_EQ((Soft(0x1p-1074) * Soft(1.5)).ToDouble(), 0x1p-1073);   // a tie, to the even 2
  EXPECT_EQ(Soft(0x1p-1060).ToDouble(), 0x1p-1060);                 // a subnormal double
}

TEST(SoftExtendedConversions, RoundToInt64AsFistpDoes) {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(Soft(0.5).RoundToInt64(), 0);
  EXPECT_EQ(Soft(1.5).RoundToInt64(), 2);
  EXPECT_EQ(Soft(-2.5).RoundToInt64(), -2);
  EXPECT_EQ(Soft(-0.7).RoundToInt64(), -1);
  EXPECT_EQ(Bits(0x3FFF + 62, ~std::uint64_t{0}).RoundToInt64(), kIndefinite);  // 2^63 − ½
  EXPECT_EQ(Bits(0x3FFF + 62, ~std::uint64_t{0} - 1).RoundToInt64(),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Soft(0x1p63).RoundToInt64(), kIndefinite);
  EXPECT_EQ(Soft(-0x1p63).RoundToInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Limits::quiet_NaN().RoundToInt64(), kIndefinite);
  EXPECT_EQ(Limits::infinity().RoundToInt64(), kIndefinite);
}

TEST(SoftExtendedConversions, NearestIntegerKeepsTheWholeNumberAsAReal) {
  ExpectBits(Soft(-0.3).NearestInteger(), 0x0000, 0);
  ExpectBits(Soft(2.5).NearestInteger(), 0x4000, kTop);
  ExpectBits(Soft(-3.5).NearestInteger(), 0xC001, kTop);
  ExpectBits(Soft(0x1p62).NearestInteger(), 0x3FFF + 62, kTop);
  ExpectBits(Limits::infinity().NearestInteger(), 0x7FFF, kTop);
}

TEST(SoftExtendedBits, DecomposeAndComposeExactly) {
  const Decomposition tiny = Limits::denorm_min().Decompose();
  EXPECT_EQ(tiny.Significand, kTop);
  EXPECT_EQ(tiny.Exponent, -16445 - 63);
  const Decomposition third = (Soft(-1) / Soft(3)).Decompose();
  EXPECT_TRUE(third.Negative);
  EXPECT_EQ(third.Significand, 0xAAAAAAAAAAAAAAAB);
  EXPECT_EQ(third.Exponent, -65);
  ExpectBits(Soft::Compose(true, -65, 0xAAAAAAAAAAAAAAAB), 0xBFFD, 0xAAAAAAAAAAAAAAAB);
  ExpectBits(Soft::Compose(false, -16446, 1), 0x0000, 0);  // half the smallest: to 0
  ExpectBits(Soft::Compose(false, -16446, 3), 0x0000, 2);
  ExpectBits(Soft::Compose(false, 20000, 1), 0x7FFF, kTop);
  ExpectBits(Soft::Compose(true, 0, 0), 0x8000, 0);
}

TEST(SoftExtendedBits, AreMadeCanonical) {
  // An exponent of 0 has no integer bit, any other exponent has it.
  ExpectBits(Bits(0x0000, kTop | 5), 0x0000, 5);
  ExpectBits(Bits(0x4000, 5), 0x4000, kTop | 5);
}

TEST(SoftExtendedBits, ExactConstantsAreNormalValues) {
  constexpr Soft third = Soft::Exact(0xAAAAAAAAAAAAAAAB, -65);
  ExpectBits(third, 0x3FFD, 0xAAAAAAAAAAAAAAAB);
  ExpectBits(Soft::Exact(3, 0), 0x4000, 0xC000000000000000);
  EXPECT_THROW(Soft::Exact(0, 0), std::invalid_argument);
  EXPECT_THROW(Soft::Exact(1, -16446), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
