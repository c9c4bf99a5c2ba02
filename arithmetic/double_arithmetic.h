#pragma once
// Hardware doubles where the optimiser uses them: first guesses, and the
// filter whose error bounds assume that every double operation rounds once,
// to nearest with ties to even, to the 53-bit format (no wider intermediate
// precision, no fused multiply-add: -ffp-contract=off is the optimiser's).

#include <cfloat>

namespace quorvel {

static_assert(FLT_EVAL_METHOD == 0,
              "double expressions must be evaluated in double precision: the filter's error "
              "bounds count one rounding to 53 bits per operation");
static_assert(DBL_MANT_DIG == 53, "double is the IEEE 754 binary64 format");

// The unit roundoff of a double: every operation is within this share of
// its exact result.
inline constexpr double kDoubleUnit = 0x1p-53;

// The nearest whole number, an exact half to the even neighbour, for |x| up
// to 2^51: adding 1.5 × 2^52 leaves no bit below the units, so the sum
// rounds to a whole number (the constant is even, so halves go to the even
// neighbour) and the subtraction is exact.
inline double NearestWhole(double x) {
  constexpr double kNoFraction = 0x1.8p52;
  return (x + kNoFraction) - kNoFraction;
}

}  // namespace quorvel
