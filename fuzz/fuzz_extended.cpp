// libFuzzer target: one operation of the software extended type against the
// x87 unit per input, on operands the fuzzer chooses bit by bit. Any
// difference in the result's bits (a NaN only for being one) or in whether
// the optimiser would call it undefined stops the run. The layout:
//
//   byte  0      the operation, modulo their count (differential/extended_operation.h)
//   bytes 1-10   the first operand as the x87 keeps it: the significand
//                little-endian, then sign and exponent little-endian
//   bytes 11-20  the second operand, alike
//   bytes 21-28  the word (an integer, a double's bits, a significand),
//                little-endian
//
// Missing bytes read as zero.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "differential/extended_operation.h"

namespace {

using quorvel::SoftExtended;
using quorvel::differential::Operands;
using quorvel::differential::Operation;

// `count` bytes from `offset` as a little-endian number, missing ones zero.
std::uint64_t LittleEndian(const std::uint8_t* data, std::size_t size, std::size_t offset,
                           std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t byte = offset + i < size ? data[offset + i] : 0;
    value |= byte << (8 * i);
  }
  return value;
}

SoftExtended X87Value(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>(LittleEndian(data, size, offset + 8, 2)),
                                LittleEndian(data, size, offset, 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& operations = quorvel::differential::kOperations;
  const Operation operation = operations[LittleEndian(data, size, 0, 1) % operations.size()];
  const Operands operands{X87Value(data, size, 1), X87Value(data, size, 11),
                          LittleEndian(data, size, 21, 8)};
  if (const std::optional<std::string> difference =
          quorvel::differential::Difference(operation, operands)) {
    std::fprintf(stderr, "\nfuzz_extended: %s differs from the x87 unit: %s\n",
                 std::string(quorvel::differential::Name(operation)).c_str(), difference->c_str());
    std::abort();
  }
  return 0;
}
