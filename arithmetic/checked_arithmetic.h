#pragma once
// The checks of Divide, Round and CheckedInt32 without the throw. An
// operation whose result the model does not define marks the whole
// computation undefined and gives a harmless stand-in, so that a search over
// tens of thousands of candidates never pays for an exception.

#include <cstdint>

#include "extended_arithmetic.h"

namespace quorvel {

class CheckedArithmetic {
 public:
  bool Defined() const { return defined_; }

  Extended Divide(Extended a, Extended b) {
    if (b == Extended(0)) return Undefined(Extended(0));
    const Extended q = a / b;
    if (!IsFinite(q)) return Undefined(Extended(0));
    return q;
  }

  std::int32_t Round(Extended x) {
    if (!RoundsIntoInt32(x)) return Undefined(0);
    return static_cast<std::int32_t>(RoundToNearestEven(x));
  }

  std::int32_t Int32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) return Undefined(0);
    return static_cast<std::int32_t>(value);
  }

 private:
  template <class T>
  T Undefined(T standIn) {
    defined_ = false;
    return standIn;
  }

  bool defined_ = true;
};

}  // namespace quorvel
