#pragma once
// 128-bit unsigned integers for the software extended type: the compiler's
// own (g++ and clang on 64-bit targets) where it has one, and a pair of
// 64-bit words elsewhere (MSVC) and in WebAssembly, with the same operators.
// WebAssembly has no wide product or quotient: the compiler's 128-bit
// integers are library calls there for a product of two 128-bit numbers and
// a quotient of two, and the pair's four half-word products and two-digit
// division make an exact run about a tenth faster. The
// software type is written once against WideUnsigned; only the product of
// two words and the quotient of a wide number by a word need code of their
// own for each.

#include <bit>
#include <cstdint>

namespace quorvel {

// A 128-bit unsigned number as two 64-bit words, for compilers without a
// native one. Offers exactly what the software extended type uses: shifts,
// addition and subtraction (modulo 2^128), bitwise and and or, comparisons, and the
// conversions to and from a word.
class PortableWide {
 public:
  constexpr PortableWide() = default;
  constexpr PortableWide(std::uint64_t low) : low_(low) {}
  constexpr PortableWide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }
  constexpr explicit operator std::uint64_t() const { return low_; }
  constexpr explicit operator bool() const { return (high_ | low_) != 0; }

  friend constexpr PortableWide operator<<(PortableWide x, unsigned n) {
    if (n == 0) return x;
    if (n >= 128) return {};
    if (n >= 64) return {x.low_ << (n - 64), 0};
    return {(x.high_ << n) | (x.low_ >> (64 - n)), x.low_ << n};
  }
  friend constexpr PortableWide operator>>(PortableWide x, unsigned n) {
    if (n == 0) return x;
    if (n >= 128) return {};
    if (n >= 64) return {0, x.high_ >> (n - 64)};
    return {x.high_ >> n, (x.low_ >> n) | (x.high_ << (64 - n))};
  }
  friend constexpr PortableWide operator+(PortableWide a, PortableWide b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr PortableWide operator-(PortableWide a, PortableWide b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  friend constexpr PortableWide operator|(PortableWide a, PortableWide b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  friend constexpr PortableWide operator&(PortableWide a, PortableWide b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr bool operator==(PortableWide a, PortableWide b) {
    return a.high_ == b.high_ && a.low_ == b.low_;
  }
  friend constexpr bool operator<(PortableWide a, PortableWide b) {
    return a.high_ < b.high_ || (a.high_ == b.high_ && a.low_ < b.low_);
  }

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// The exact product of two words, from four products of half words.
constexpr PortableWide PortableProduct(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
  const std::uint64_t high = aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32);
  return {high, (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

struct WordQuotient {
  std::uint64_t Quotient = 0;
  std::uint64_t Remainder = 0;
};

// n ÷ d for a wide n whose high word is below d, so that the quotient fits a
// word: long division by half words with a normalised divisor (Knuth's
// algorithm D for two digits).
constexpr WordQuotient PortableQuotient(PortableWide n, std::uint64_t d) {
  const int shift = std::countl_zero(d);
  d <<= shift;
  n = n << static_cast<unsigned>(shift);
  const std::uint64_t dHigh = d >> 32, dLow = d & 0xFFFFFFFFu;
  const std::uint64_t nHigh = n.High();
  const std::uint64_t nLow1 = n.Low() >> 32, nLow0 = n.Low() & 0xFFFFFFFFu;

  // One half-word digit of the quotient of (top, next) by d, top < d.
  const auto digit = [&](std::uint64_t top, std::uint64_t next, std::uint64_t& rest) {
    std::uint64_t q = top / dHigh;
    std::uint64_t r = top - q * dHigh;
    while (q >> 32 || q * dLow > ((r << 32) | next)) {
      --q;
      r += dHigh;
      if (r >> 32) break;
    }
    rest = ((top << 32) | next) - q * d;
    return q;
  };
  std::uint64_t middle = 0, remainder = 0;
  const std::uint64_t q1 = digit(nHigh, nLow1, middle);
  const std::uint64_t q0 = digit(middle, nLow0, remainder);
  return {(q1 << 32) | q0, remainder >> shift};
}

#if defined(__SIZEOF_INT128__) && !defined(__wasm__) && !defined(QUORVEL_PORTABLE_WIDE)

__extension__ typedef unsigned __int128 WideUnsigned;

constexpr WideUnsigned WideProduct(std::uint64_t a, std::uint64_t b) {
  return static_cast<WideUnsigned>(a) * b;
}

constexpr WordQuotient WideQuotient(WideUnsigned n, std::uint64_t d) {
  const auto q = static_cast<std::uint64_t>(n / d);
  return {q, static_cast<std::uint64_t>(n) - q * d};
}

constexpr std::uint64_t HighWord(WideUnsigned x) { return static_cast<std::uint64_t>(x >> 64); }

#else

using WideUnsigned = PortableWide;

constexpr WideUnsigned WideProduct(std::uint64_t a, std::uint64_t b) {
  return PortableProduct(a, b);
}

constexpr WordQuotient WideQuotient(WideUnsigned n, std::uint64_t d) {
  return PortableQuotient(n, d);
}

constexpr std::uint64_t HighWord(WideUnsigned x) { return x.High(); }

#endif

constexpr std::uint64_t LowWord(WideUnsigned x) { return static_cast<std::uint64_t>(x); }

constexpr WideUnsigned FromWords(std::uint64_t high, std::uint64_t low) {
  return (WideUnsigned(high) << 64u) | WideUnsigned(low);
}

constexpr int WideLeadingZeros(WideUnsigned x) {
  const std::uint64_t high = HighWord(x);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(LowWord(x));
}

// x >> n with every bit shifted out folded into the lowest bit ("sticky"),
// so that a later rounding still sees that something was below.
constexpr WideUnsigned ShiftRightSticky(WideUnsigned x, unsigned n) {
  if (n == 0) return x;
  if (n >= 128) return WideUnsigned(x == WideUnsigned(0) ? 0u : 1u);
  const bool lost = !((x << (128 - n)) == WideUnsigned(0));
  return (x >> n) | WideUnsigned(lost ? 1u : 0u);
}

}  // namespace quorvel
