// The 128-bit numbers of the software extended type: the two-word stand-in
// for compilers without a native one gives what the native one gives.

#include "arithmetic/wide_unsigned.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel {
namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

TEST(PortableWide, MultipliesAndDividesWorkedExamples) {
  const PortableWide square = PortableProduct(kOnes, kOnes);  // 2^128 − 2^65 + 1
  EXPECT_EQ(square.High(), kOnes - 1);
  EXPECT_EQ(square.Low(), 1u);
  const WordQuotient q = PortableQuotient(square, kOnes);
  EXPECT_EQ(q.Quotient, kOnes);
  EXPECT_EQ(q.Remainder, 0u);
  const WordQuotient third = PortableQuotient(PortableWide(1, 0), 3);  // 2^64 ÷ 3
  EXPECT_EQ(third.Quotient, 0x5555555555555555u);
  EXPECT_EQ(third.Remainder, 1u);
}

TEST(ShiftRightSticky, KeepsInTheLastBitWhetherAnythingWasShiftedOut) {
  const WideUnsigned x = FromWords(0x8000000000000000, 0x0000000000000001);
  EXPECT_EQ(LowWord(ShiftRightSticky(x, 0)), 1u);
  EXPECT_EQ(LowWord(ShiftRightSticky(x, 1)), 1u);  // the one shifted out, kept as sticky
  EXPECT_EQ(HighWord(ShiftRightSticky(x, 1)), 0x4000000000000000u);
  EXPECT_EQ(LowWord(ShiftRightSticky(x, 64)), 0x8000000000000001u);
  EXPECT_EQ(LowWord(ShiftRightSticky(x, 127)), 1u);
  EXPECT_EQ(LowWord(ShiftRightSticky(x, 500)), 1u);
  EXPECT_EQ(LowWord(ShiftRightSticky(FromWords(0, 8), 2)), 2u);   // nothing lost: exact
  EXPECT_EQ(LowWord(ShiftRightSticky(FromWords(0, 10), 2)), 3u);  // a half lost: sticky
  EXPECT_EQ(LowWord(ShiftRightSticky(FromWords(0, 0), 300)), 0u);
}

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Native;

Native AsNative(PortableWide x) { return (Native(x.High()) << 64) | x.Low(); }

TEST(PortableWide, AgreesWithTheCompilersOwnOnRandomWords) {
  std::mt19937_64 random(128);
  // Words of every length, so that the division's corrections and the
  // shifts' edges are all met.
  const auto word = [&] { return random() >> (random() % 64); };
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = word(), b = word(), c = word(), d = word() | 1;
    const PortableWide x(a, b), y(c, d);
    const Native nx = AsNative(x), ny = AsNative(y);
    ASSERT_EQ(AsNative(PortableProduct(a, c)), Native(a) * c);
    ASSERT_EQ(AsNative(x + y), nx + ny);
    ASSERT_EQ(AsNative(x - y), nx - ny);
    ASSERT_EQ(AsNative(x | y), nx | ny);
    ASSERT_EQ(AsNative(x & y), nx & ny);
    ASSERT_EQ(x < y, nx < ny);
    const unsigned shift = static_cast<unsigned>(random() % 130);
    ASSERT_EQ(AsNative(x << shift), shift >= 128 ? Native(0) : nx << shift);
    ASSERT_EQ(AsNative(x >> shift), shift >= 128 ? Native(0) : nx >> shift);
    const std::uint64_t divisor = d;
    const PortableWide dividend(a % divisor, b);  // a quotient that fits a word
    const WordQuotient q = PortableQuotient(dividend, divisor);
    ASSERT_EQ(q.Quotient, static_cast<std::uint64_t>(AsNative(dividend) / divisor));
    ASSERT_EQ(q.Remainder, static_cast<std::uint64_t>(AsNative(dividend) % divisor));
  }
}

#endif

}  // namespace
}  // namespace quorvel
