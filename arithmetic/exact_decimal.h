#pragma once
// The decimal digits of an extended value, from its exact binary value: the
// same digits whichever type Extended is, and the same that glibc's printf
// writes for the x87 long double ("%.*Le": the exact value rounded to the
// nearest, a tie to the even digit).

#include <cstdint>
#include <string>

#include "extended_arithmetic.h"

namespace quorvel {

// ±0.d1d2d3... × 10^(Exponent + 1), that is d1.d2d3... × 10^Exponent, with
// no trailing zeros; zero is the digits "0" with exponent 0.
struct DecimalDigits {
  bool Negative = false;
  std::string Digits;
  std::int32_t Exponent = 0;
};

// Every digit of a finite value: a value of the format has a finite
// decimal expansion (at most some 16,500 significant digits).
DecimalDigits ExactDigits(Extended value);

// At most `significant` digits (at least 1), rounded to the nearest, a tie
// to the even digit, trailing zeros dropped.
DecimalDigits SignificantDigits(Extended value, int significant);

}  // namespace quorvel
