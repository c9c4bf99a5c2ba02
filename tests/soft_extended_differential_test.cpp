// The software extended type against the x87 unit, bit for bit: every
// operation the optimiser uses on a million seeded operands from the model's
// ranges, the format's edges and plain random bits, and on every pair of the
// hard values. bench/soft_extended_differential runs a billion an operation.

#include <gtest/gtest.h>

#include <string>

#include "differential/sample_comparison.h"

namespace quorvel::differential {
namespace {

constexpr std::uint64_t kSampleSize = 1'000'000;

std::string Report(const SampleResult& result) {
  std::string text =
      std::to_string(result.Differences) + " of " + std::to_string(result.Compared) + " differ";
  for (const std::string& example : result.Examples) text += "\n  " + example;
  return text;
}

class EveryOperation : public testing::TestWithParam<Operation> {};

TEST_P(EveryOperation, GivesTheX87BitsOnSeededOperands) {
  const auto seed = static_cast<std::uint64_t>(GetParam()) + 8087;
  const SampleResult result = CompareSample(GetParam(), seed, kSampleSize);
  EXPECT_EQ(result.Compared, kSampleSize);
  EXPECT_EQ(result.Differences, 0u) << Report(result);
}

TEST_P(EveryOperation, GivesTheX87BitsOnEveryPairOfHardValues) {
  const SampleResult result = CompareAll(GetParam(), HardCases());
  EXPECT_EQ(result.Differences, 0u) << Report(result);
}

INSTANTIATE_TEST_SUITE_P(SoftExtended, EveryOperation, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<Operation>& info) {
                           return std::string(Name(info.param));
                         });

}  // namespace

void PrintTo(Operation operation, std::ostream* out) { *out << Name(operation); }

}  // namespace quorvel::differential
