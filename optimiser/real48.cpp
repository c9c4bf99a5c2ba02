#include "real48.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr int kFractionBits = 39;
constexpr int kExponentBias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;

}  // namespace

Real48 Real48::FromExtended(Extended value) {
  if (!std::isfinite(value)) throw ArithmeticError("48-bit real: not a finite value");
  if (value == 0.0L) return Real48();

  int exponent = 0;  // |value| = mantissa * 2^exponent, mantissa in [0.5, 1)
  const Extended mantissa = std::frexp(std::fabs(value), &exponent);
  // mantissa * 2^40 is exact in a 64-bit significand; roundl takes halves
  // away from zero, as the format's assignment does.
  Extended significand = std::round(std::ldexp(mantissa, kFractionBits + 1));
  if (significand == std::ldexp(1.0L, kFractionBits + 1)) {
    significand = std::ldexp(1.0L, kFractionBits);
    ++exponent;
  }
  const int biased = exponent - 1 + kExponentBias;
  if (biased > 255) throw ArithmeticError("48-bit real: overflow");
  if (biased < 1) return Real48();  // below the smallest normal value

  const Extended magnitude = std::ldexp(significand, exponent - (kFractionBits + 1));
  return Real48(value < 0 ? -magnitude : magnitude);
}

Real48 Real48::FromBits(std::uint64_t bits) {
  const int biased = static_cast<int>(bits & 0xFF);
  if (biased == 0) return Real48();
  const std::uint64_t significand = ((bits >> 8) & kFractionMask) | (kFractionMask + 1);
  const Extended magnitude =
      std::ldexp(static_cast<Extended>(significand), biased - kExponentBias - kFractionBits);
  return Real48(((bits >> 47) & 1) ? -magnitude : magnitude);
}

std::uint64_t Real48::Bits() const {
  if (value_ == 0.0L) return 0;
  int exponent = 0;
  const Extended mantissa = std::frexp(std::fabs(value_), &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, kFractionBits + 1));
  const auto biased = static_cast<std::uint64_t>(std::int64_t{exponent} - 1 + kExponentBias);
  const std::uint64_t sign = value_ < 0 ? 1 : 0;
  return biased | ((significand & kFractionMask) << 8) | (sign << 47);
}

}  // namespace quorvel
