#pragma once
// The software extended type against the x87 unit, one operation at a time:
// the same operands through both, the results compared bit for bit (a NaN
// only for being one), and what the optimiser calls "undefined" compared
// too. Built only where the optimiser's Extended is the x87 long double.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/soft_extended.h"

namespace quorvel::differential {

// Every operation of the software type that the optimiser uses.
enum class Operation {
  Add,
  Subtract,
  Multiply,
  Divide,
  Negate,
  Compare,  // ==, !=, <, <=, >, >= at once
  FromInt32,
  FromInt64,
  FromDouble,
  ToDouble,
  RoundToInt64,    // fistp
  Round,           // the model's: to a signed 32-bit integer, or undefined
  NearestInteger,  // the hot loop's nearest integer as a real
  IsFinite,
  Decompose,  // against frexp
  Compose,    // against ldexp
};

inline constexpr std::array<Operation, 16> kOperations{Operation::Add,
                                                       Operation::Subtract,
                                                       Operation::Multiply,
                                                       Operation::Divide,
                                                       Operation::Negate,
                                                       Operation::Compare,
                                                       Operation::FromInt32,
                                                       Operation::FromInt64,
                                                       Operation::FromDouble,
                                                       Operation::ToDouble,
                                                       Operation::RoundToInt64,
                                                       Operation::Round,
                                                       Operation::NearestInteger,
                                                       Operation::IsFinite,
                                                       Operation::Decompose,
                                                       Operation::Compose};

std::string_view Name(Operation operation);

// The raw material of one comparison: two extended values and a 64-bit
// word. Each operation takes what it needs: the values as its operands, the
// word as an integer, as the bits of a double, or as a significand.
struct Operands {
  SoftExtended A;
  SoftExtended B;
  std::uint64_t Word = 0;
};

// Nothing when both types agree; otherwise what each gave.
std::optional<std::string> Difference(Operation operation, const Operands& operands);

// Operands and results as the x87 bits, for a report a person can replay.
std::string Describe(SoftExtended x);

}  // namespace quorvel::differential
