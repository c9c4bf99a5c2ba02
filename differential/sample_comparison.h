#pragma once
// Many seeded operands through one operation of both types, counted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "extended_operation.h"

namespace quorvel::differential {

struct SampleResult {
  std::uint64_t Compared = 0;
  std::uint64_t Differences = 0;
  std::vector<std::string> Examples;  // the first few differences, described

  void Add(const SampleResult& other);
};

// `count` operands of OperandSource(seed) through `operation`.
SampleResult CompareSample(Operation operation, std::uint64_t seed, std::uint64_t count);

// Every ordered pair of the hard values (zeros, infinities, NaN, the ends of
// the format and of the integers, values on and beside halves), each with a
// few words.
std::vector<Operands> HardCases();

SampleResult CompareAll(Operation operation, const std::vector<Operands>& cases);

}  // namespace quorvel::differential
