#pragma once
// Seeded random operands for the comparison of the two extended types, drawn
// from the ranges the model meets and from the places where a software
// rounding goes wrong first: exact ties, results a hair from a rounding
// boundary, the largest and smallest magnitudes (subnormals too), overflow,
// the ends of the 32- and 64-bit integers, zero divisors and signed zeros,
// besides plain random bit patterns.

#include <cstdint>
#include <random>

#include "extended_operation.h"

namespace quorvel::differential {

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  Operands Next();

 private:
  std::uint64_t Word() { return random_(); }
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Word() % n); }

  SoftExtended Value();
  SoftExtended Partner(SoftExtended a);  // b, often made to meet a at a hard spot
  std::uint64_t IntegerWord();

  SoftExtended ModelCount();
  SoftExtended ModelFactor();
  SoftExtended WideRange();
  SoftExtended BitPattern();
  SoftExtended EdgeOfTheFormat();
  SoftExtended FewBits();
  SoftExtended IntegerEdge();
  SoftExtended SpecialValue();

  std::mt19937_64 random_;
};

}  // namespace quorvel::differential
