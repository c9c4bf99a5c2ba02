#pragma once
// The model's formulas in 80-bit extended precision, one rounding per
// operation: the kernel whose figures the program shows.
//
// A quotient, a rounding or a whole number that the model does not define (a
// zero divisor, an overflow, a count beyond 32 bits) marks the computation
// undefined and gives a harmless stand-in, so that a search over tens of
// thousands of candidates never pays for an exception; whoever computes asks
// Defined() at the end, or throws where the model as written raises.

#include <cstdint>

#include "arithmetic/checked_arithmetic.h"
#include "arithmetic/extended_arithmetic.h"
#include "model_formulas.h"

namespace quorvel {

class ExactKernel {
 public:
  using Real = Extended;

  static Real Whole(std::int64_t n) { return Extended(n); }
  static constexpr Real Constant(model::Constant c) { return model::ExactValue(c); }
  Real Quotient(Real a, Real b) { return checked_.Divide(a, b); }

  // Round of the model: the nearest integer, an exact half to the even
  // neighbour, as a signed 32-bit integer.
  std::int32_t Round(Real x) { return checked_.Round(x); }
  // The same count, and kept as a real for the formula that takes it next:
  // no trip back from an integer register.
  struct WholeCount {
    std::int32_t Count;
    Real AsReal;
  };
  WholeCount RoundWhole(Real x) { return {checked_.Round(x), NearestIntegerAsReal(x)}; }
  std::int32_t Int32(std::int64_t n) { return checked_.Int32(n); }

  bool Defined() const { return checked_.Defined(); }
  // Throws where the model as written raises an error.
  void RequireDefined(const char* what) const {
    if (!Defined()) throw ArithmeticError(what);
  }

 private:
  CheckedArithmetic checked_;
};

// The same where the domain is proven: every divisor positive and finite, no
// check on the way (the scientists count's output for counts above the
// start, with libraries above −50).
struct ProvenExactKernel {
  using Real = Extended;

  static Real Whole(std::int64_t n) { return Extended(n); }
  static constexpr Real Constant(model::Constant c) { return model::ExactValue(c); }
  static Real Quotient(Real a, Real b) { return a / b; }
};

}  // namespace quorvel
