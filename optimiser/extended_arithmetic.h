#pragma once
// The optimiser's arithmetic: 80-bit extended reals (long double on x86-64),
// one rounding per operation, and conversions that fail loudly instead of
// producing a silent infinity or a wrapped integer.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvel {

using Extended = long double;

static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the optimiser needs the x87 80-bit extended format");

// An operation whose result the model does not define: a division by zero, an
// overflow, a value that is not a number, or an integer out of 32-bit range.
class ArithmeticError : public std::runtime_error {
 public:
  explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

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

// Whether x rounds to a signed 32-bit integer. False for NaN, for which every
// comparison is false. Of the two exact halves at the ends only the lower
// one has an even neighbour in range.
inline bool RoundsIntoInt32(Extended x) { return x >= -2147483648.5L && x < 2147483647.5L; }

// Nearest integer, an exact half to the even neighbour, as a signed 32-bit
// integer: the rounding of the model as written, through the library's rint,
// which shares nothing with the hot loop's conversion that it is tested
// against.
inline std::int32_t Round(Extended x) {
  if (!RoundsIntoInt32(x)) {
    throw ArithmeticError("Round: value out of the 32-bit range or not a number");
  }
  return static_cast<std::int32_t>(__builtin_rintl(x));
}

// a / b, refusing a zero divisor and a result that is not finite.
inline Extended Divide(Extended a, Extended b) {
  if (b == 0.0L) throw ArithmeticError("division by zero");
  const Extended q = a / b;
  if (!__builtin_isfinite(q)) throw ArithmeticError("division overflow");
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
