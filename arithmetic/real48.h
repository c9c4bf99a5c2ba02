#pragma once
// The 48-bit real of the race coefficients and the coarse-window fractions:
// sign bit, 8-bit exponent biased by 129 (0 means zero), 39 fraction bits
// behind a hidden leading one, so a 40-bit significand. Assignment rounds to
// the nearest such value, halves away from zero; use widens exactly.

#include "extended_arithmetic.h"

namespace quorvel {

class Real48 {
 public:
  constexpr Real48() = default;

  // Rounds to the nearest 48-bit value (halves away from zero). Values too
  // small for the exponent become zero; values too large are an error.
  static Real48 FromExtended(Extended value);

  // The exact value, widened to extended precision.
  Extended Widen() const { return value_; }

  friend bool operator==(Real48 a, Real48 b) { return a.value_ == b.value_; }

 private:
  explicit Real48(Extended exact) : value_(exact) {}

  // Always a value the 48-bit format holds exactly; the pattern is derived.
  Extended value_ = Extended(0);
};

}  // namespace quorvel
