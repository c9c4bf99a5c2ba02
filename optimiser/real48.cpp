#include "real48.h"

namespace quorvel {
namespace {

constexpr int kFractionBits = 39;
constexpr int kSignificandBits = kFractionBits + 1;
constexpr int kExponentBias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
// An extended significand has 64 bits, the 48-bit real's 40.
constexpr int kDroppedBits = 64 - kSignificandBits;

}  // namespace

Real48 Real48::FromExtended(Extended value) {
  if (!IsFinite(value)) throw ArithmeticError("48-bit real: not a finite value");
  const Decomposition d = Decompose(value);
  if (d.Significand == 0) return Real48();

  // |value| = significand × 2^exponent with the significand's top bit set:
  // keep its top 40 bits, a dropped half rounding away from zero as the
  // format's assignment does.
  std::uint64_t kept = d.Significand >> kDroppedBits;
  std::int32_t exponent = d.Exponent + kDroppedBits;
  if ((d.Significand >> (kDroppedBits - 1)) & 1) ++kept;
  if (kept >> kSignificandBits) {
    kept >>= 1;
    ++exponent;
  }
  // The format's exponent is that of a significand read as 0.1xxx (binary).
  const std::int64_t biased = std::int64_t{exponent} + kSignificandBits - 1 + kExponentBias;
  if (biased > 255) throw ArithmeticError("48-bit real: overflow");
  if (biased < 1) return Real48();  // below the smallest normal value
  return Real48(Compose(d.Negative, exponent, kept));
}

Real48 Real48::FromBits(std::uint64_t bits) {
  const int biased = static_cast<int>(bits & 0xFF);
  if (biased == 0) return Real48();
  const std::uint64_t significand = ((bits >> 8) & kFractionMask) | (kFractionMask + 1);
  return Real48(
      Compose(((bits >> 47) & 1) != 0, biased - kExponentBias - kFractionBits, significand));
}

std::uint64_t Real48::Bits() const {
  const Decomposition d = Decompose(value_);
  if (d.Significand == 0) return 0;
  const std::uint64_t significand = d.Significand >> kDroppedBits;
  const auto biased = static_cast<std::uint64_t>(std::int64_t{d.Exponent} + 63 + kExponentBias);
  const std::uint64_t sign = d.Negative ? 1 : 0;
  return biased | ((significand & kFractionMask) << 8) | (sign << 47);
}

}  // namespace quorvel
