#pragma once
// Seeded random operands for the comparison of the two extended types, drawn
// from the ranges the model meets and from the places where a software
// rounding goes wrong first: exact ties, results a hair from a rounding
// boundary, the largest and smallest magnitudes (subnormals too), overflow,
// the ends of the 32- and 64-bit integers, zero divisors and signed zeros,
// besides plain random bit patterns.

#include <cstdint>

#include "extended_operation.h"

namespace quorvel::differential {

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : state_(seed) {}

  Operands Next();

 private:
  // SplitMix64: a billion operands an operation want a generator that costs
  // far less than the two operations it feeds.
  std::uint64_t Word() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  // A number below n from the word's top half, by a product instead of a
  // remainder (a division would cost more than the comparison it feeds).
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Word() >> 32) * n) >> 32);
  }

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

  std::uint64_t state_;
};

}  // namespace quorvel::differential
