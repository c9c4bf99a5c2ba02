#pragma once
// The optimiser's arithmetic: 80-bit extended reals, one rounding per
// operation, and conversions that fail loudly instead of producing a silent
// infinity or a wrapped integer.
//
// Extended is the x87 unit's long double where the compiler's long double is
// that format (x86 and x86-64 with g++ or clang), and the software type of
// soft_extended.h everywhere else (ARM64's 128-bit long double, the double of
// MSVC and of macOS on ARM64, WebAssembly): the build decides once, at
// configure time, and says so in QUORVEL_SOFT_EXTENDED. Both give the same
// bits for every operation, so the figures are the same to the last digit.
// Code that computes with Extended uses only what both offer: the four
// operations, negation, comparisons, conversions from integers and from
// double, and the functions below.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "soft_extended.h"

#ifndef QUORVEL_SOFT_EXTENDED
#error \
    "QUORVEL_SOFT_EXTENDED comes with the optimiser's target: 0 for the x87 long double, 1 for the software type"
#endif

namespace quorvel {

#if QUORVEL_SOFT_EXTENDED

using Extended = SoftExtended;

// The name --version shows after the version.
inline constexpr const char* kExtendedArithmeticName = "software";

constexpr Extended ExactExtended(std::uint64_t significand, std::int32_t exponent) {
  return SoftExtended::Exact(significand, exponent);
}

inline SoftExtended AsSoftExtended(Extended x) { return x; }
inline Extended FromSoftExtended(SoftExtended x) { return x; }

// Nearest integer, an exact half to the even neighbour, in 64 bits, for the
// search's hot loop; INT64_MIN when out of range, as the x87 unit gives.
inline std::int64_t RoundToNearestEven(Extended x) { return x.RoundToInt64(); }

// The nearest integer kept as a real, for |x| up to 2^62 (see the x87 form).
inline Extended NearestIntegerAsReal(Extended x) { return x.NearestInteger(); }

inline bool IsFinite(Extended x) { return x.IsFinite(); }

// Whether x rounds to a signed 32-bit integer (see the x87 form), from its
// bits: two comparisons cost the software type far more.
inline bool RoundsIntoInt32(Extended x) { return x.RoundsIntoInt32(); }

#else

using Extended = long double;

static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "the hardware Extended is the x87 80-bit extended format: configure with the "
              "software type (QUORVEL_SOFT_EXTENDED) on this machine");

inline constexpr const char* kExtendedArithmeticName = "x87";

// significand × 2^exponent, which the format holds exactly: the optimiser's
// decimal constants, written once as their exact binary value.
constexpr Extended ExactExtended(std::uint64_t significand, std::int32_t exponent) {
  Extended value = static_cast<Extended>(significand);
  for (; exponent > 0; --exponent) value *= 2;
  for (; exponent < 0; ++exponent) value /= 2;
  return value;
}

// The x87 unit keeps its ten bytes little-endian: the significand, then the
// sign and the exponent; the padding after them means nothing.
inline SoftExtended AsSoftExtended(Extended x) {
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&signExponent, bytes + sizeof significand, sizeof signExponent);
  return SoftExtended::FromBits(signExponent, significand);
}

inline Extended FromSoftExtended(SoftExtended x) {
  unsigned char bytes[sizeof(Extended)] = {};
  const std::uint64_t significand = x.SignificandBits();
  const std::uint16_t signExponent = x.SignExponentBits();
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
  Extended value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Nearest integer, an exact half to the even neighbour, in 64 bits, for the
// search's hot loop. fistp converts with the current rounding mode, which
// nothing in the program changes from its default, nearest with ties to
// even; the library's conversion switches the mode twice around it.
inline std::int64_t RoundToNearestEven(Extended x) {
  std::int64_t rounded;
  __asm__("fistpll %0" : "=m"(rounded) : "t"(x) : "st");
  return rounded;
}

// The same nearest integer kept as a real, for |x| up to 2^62: adding
// 1.5 × 2^63 leaves no bit below the units, so the sum rounds to an integer
// (the constant is even, so halves still go to the even neighbour) and the
// subtraction is exact. Cheaper than a trip through an integer register when
// the next step computes with the value anyway.
inline Extended NearestIntegerAsReal(Extended x) {
  constexpr Extended kNoFraction = 0x1.8p63L;
  return (x + kNoFraction) - kNoFraction;
}

inline bool IsFinite(Extended x) { return __builtin_isfinite(x); }

// Whether x rounds to a signed 32-bit integer. False for NaN, for which every
// comparison is false. Of the two exact halves at the ends only the lower
// one has an even neighbour in range.
inline bool RoundsIntoInt32(Extended x) { return x >= -2147483648.5L && x < 2147483647.5L; }

#endif

// The nearest double, for a first guess that only decides where an exact
// search starts: never a figure.
inline double ToDouble(Extended x) { return static_cast<double>(x); }

// The same at compile time, for a constant: a normal value within the
// double's normal range (anything else does not compile where it is a
// constant), to the nearest, a tie to even.
constexpr double NearestDoubleOfConstant(Extended x) {
#if QUORVEL_SOFT_EXTENDED
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 10;  // of the 11 bits dropped
  const std::uint16_t signExponent = x.SignExponentBits();
  const std::int32_t exponent = (signExponent & 0x7FFF) - 16383;  // of the top bit
  if (exponent < -1022 || exponent > 1023 || (x.SignificandBits() >> 63) == 0) {
    throw std::domain_error("not a normal double");
  }
  std::uint64_t kept = x.SignificandBits() >> 11;
  const std::uint64_t rest = x.SignificandBits() & ((kHalf << 1) - 1);
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
  std::int32_t biased = exponent + 1023;
  if (kept >> 53) {
    kept >>= 1;
    ++biased;
  }
  if (biased > 2046) throw std::domain_error("beyond the doubles");
  const std::uint64_t sign = (signExponent & 0x8000) != 0 ? std::uint64_t{1} << 63 : 0;
  return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                         (kept & kFractionMask));
#else
  return static_cast<double>(x);
#endif
}

// The exact value of a finite x as ±significand × 2^exponent, and back: the
// 48-bit real and the decimal digits work on these, one code for both types.
inline Decomposition Decompose(Extended x) { return AsSoftExtended(x).Decompose(); }
inline Extended Compose(bool negative, std::int32_t exponent, std::uint64_t significand) {
  return FromSoftExtended(SoftExtended::Compose(negative, exponent, significand));
}

// An operation whose result the model does not define: a division by zero, an
// overflow, a value that is not a number, or an integer out of 32-bit range.
class ArithmeticError : public std::runtime_error {
 public:
  explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

// Nearest integer, an exact half to the even neighbour, as a signed 32-bit
// integer: the rounding of the model.
inline std::int32_t Round(Extended x) {
  if (!RoundsIntoInt32(x)) {
    throw ArithmeticError("Round: value out of the 32-bit range or not a number");
  }
  return static_cast<std::int32_t>(RoundToNearestEven(x));
}

// a / b, refusing a zero divisor and a result that is not finite.
inline Extended Divide(Extended a, Extended b) {
  if (b == Extended(0)) throw ArithmeticError("division by zero");
  const Extended q = a / b;
  if (!IsFinite(q)) throw ArithmeticError("division overflow");
  return q;
}

// A whole result computed in 64 bits, refused if it leaves the 32-bit range.
inline std::int32_t CheckedInt32(std::int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) {
    throw ArithmeticError("integer out of the 32-bit range");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace quorvel
