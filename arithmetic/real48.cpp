#include "real48.h"

#include <cstdint>

namespace quorvel {
namespace {

constexpr int kFractionBits = 39;
constexpr int kSignificandBits = kFractionBits + 1;
constexpr int kExponentBias = 129;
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

}  // namespace quorvel
