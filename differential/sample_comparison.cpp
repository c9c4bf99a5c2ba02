/*
 * Feeds operands to Difference and tallies the outcome. The operands are either a seeded random
 * stream, drawn one at a time, or a fixed list built beforehand; both go through Count, so the
 * totals and examples mean the same for each. Partial results can be merged with
 * SampleResult::Add.
 */
#include "sample_comparison.h"

#include <limits>

#include "operand_source.h"

namespace quorvel::differential {
namespace {

constexpr std::size_t kExamplesKept = 5;

// Compared rises for every operand, also where Difference skips the case as outside the
// operation's domain.
void Count(SampleResult& result, Operation operation, const Operands& operands) {
  ++result.Compared;
  if (std::optional<std::string> difference = Difference(operation, operands)) {
    ++result.Differences;
    if (result.Examples.size() < kExamplesKept) result.Examples.push_back(std::move(*difference));
  }
}

std::vector<SoftExtended> HardValues() {
  using Limits = std::numeric_limits<SoftExtended>;
  const std::uint64_t top = std::uint64_t{1} << 63;
  std::vector<SoftExtended> values{
      SoftExtended(0),
      Limits::infinity(),
      Limits::quiet_NaN(),
      Limits::max(),
      SoftExtended::FromBits(0x7FFE, top),  // the largest power of two
      Limits::min(),                        // the smallest normal value
      SoftExtended::FromBits(0x0001, ~std::uint64_t{0}),
      Limits::denorm_min(),
      SoftExtended::FromBits(0x0000, top - 1),  // the largest subnormal
      SoftExtended::FromBits(0x0000, top >> 1),
      SoftExtended(1),
      SoftExtended::FromBits(0x3FFF, top + 1),            // one and one unit in the last place
      SoftExtended::FromBits(0x3FFE, ~std::uint64_t{0}),  // one less half a unit
      Limits::epsilon(),
      SoftExtended::FromBits(0x3FFF - 64, top),  // half a unit in the last place of 1
      SoftExtended(0.5),
      SoftExtended(1.5),
      SoftExtended(2.5),
      SoftExtended(3),
      SoftExtended(2147483647.5),
      SoftExtended(2147483648.5),
      SoftExtended(2147483647),
      SoftExtended(2147483648.0),
      SoftExtended(0x1p62),
      SoftExtended(0x1p63),
      SoftExtended::FromBits(0x3FFF + 62, ~std::uint64_t{0}),  // 2^63 − 1/2
      SoftExtended(0x1p64),
      SoftExtended::FromBits(0x3FFF + 63, ~std::uint64_t{0}),  // 2^64 − 1
  };
  // Taken before the loop because push_back grows the vector; testing against values.size() would
  // never end.
  const std::size_t positive = values.size();
  for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
  return values;
}

}  // namespace

// Examples already held keep their place and the other's fill what room is left, so the order of
// merging decides which survive. The counts stay complete.
void SampleResult::Add(const SampleResult& other) {
  Compared += other.Compared;
  Differences += other.Differences;
  for (const std::string& example : other.Examples) {
    if (Examples.size() < kExamplesKept) Examples.push_back(example);
  }
}

// Next draws both values and the word whatever the operation, so one seed gives every operation
// the same operands, and a run can be repeated from seed and count.
SampleResult CompareSample(Operation operation, std::uint64_t seed, std::uint64_t count) {
  OperandSource source(seed);
  SampleResult result;
  for (std::uint64_t i = 0; i < count; ++i) Count(result, operation, source.Next());
  return result;
}

std::vector<Operands> HardCases() {
  const std::vector<SoftExtended> values = HardValues();
  // Each word is read according to the operation: 0x8000000000000000 is the lowest 64-bit integer,
  // the double -0, or a significand with only its top bit set.
  const std::uint64_t words[] = {0,
                                 1,
                                 0x7FFFFFFF,
                                 0x80000000,
                                 0x8000000000000000,
                                 0xFFFFFFFFFFFFFFFF,
                                 0x7FF0000000000000,
                                 0x0000000000000001};
  // The 28 listed values and their negatives make 56, so there are 56 * 56 * 8 = 25088 cases. They
  // do not depend on the operation, so one list serves all.
  std::vector<Operands> cases;
  for (SoftExtended a : values) {
    for (SoftExtended b : values) {
      for (std::uint64_t word : words) cases.push_back({a, b, word});
    }
  }
  return cases;
}

SampleResult CompareAll(Operation operation, const std::vector<Operands>& cases) {
  SampleResult result;
  for (const Operands& operands : cases) Count(result, operation, operands);
  return result;
}

}  // namespace quorvel::differential
