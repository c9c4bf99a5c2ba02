#include "soft_extended.h"

#include <algorithm>

namespace quorvel {
namespace {

// The fields of a finite operand for the arithmetic: a subnormal's exponent
// field 0 counts as 1, as the format's value says.
struct Fields {
  std::int32_t Exponent;
  std::uint64_t Significand;
};

// A finite nonzero operand with its significand's top bit set, the exponent
// going below 1 for a subnormal: what products and quotients start from.
Fields Normalised(const Decomposition& d) {
  return {d.Exponent + SoftExtended::kExponentBias + 63, d.Significand};
}

}  // namespace

SoftExtended SoftExtended::RoundSubnormal(SignBit sign, std::int32_t exponent, WideUnsigned sig) {
  // Below the smallest normal exponent the grid is that of exponent 1: the
  // value is shifted there first and rounded once, as the x87 unit does with
  // underflow masked.
  const auto shift = static_cast<unsigned>(std::min<std::int64_t>(1 - std::int64_t{exponent}, 128));
  sig = ShiftRightSticky(sig, shift);
  std::uint64_t high = HighWord(sig);
  const std::uint64_t low = LowWord(sig);
  if (low > kHalf || (low == kHalf && (high & 1) != 0)) ++high;
  // Rounding up to 2^63 gives the smallest normal value.
  return FromFields(sign, (high & kIntegerBit) != 0 ? 1 : 0, high);
}

SoftExtended SoftExtended::UnusualSum(SoftExtended a, SoftExtended b, SignBit bSign) {
  if (a.IsNaN()) return a.Quieted();
  if (b.IsNaN()) return b.Quieted();
  const bool aInfinite = !a.IsFinite(), bInfinite = !b.IsFinite();
  if (aInfinite && bInfinite) return a.Sign() == bSign ? a : DefaultNaN();
  if (aInfinite) return a;
  if (bInfinite) return InfinityWithSign(bSign);
  if (a.IsZero() && b.IsZero()) return FromFields(a.Sign() & bSign, 0, 0);  // −0 only from two
  if (a.IsZero()) return FromFields(bSign, b.BiasedExponent(), b.significand_);
  if (b.IsZero()) return a;
  // A subnormal's exponent field 0 counts as 1.
  const auto ea = static_cast<std::int32_t>(std::max(a.BiasedExponent(), 1u));
  const auto eb = static_cast<std::int32_t>(std::max(b.BiasedExponent(), 1u));
  return GeneralSum(a.Sign(), ea, a.significand_, bSign, eb, b.significand_);
}

// Finite operands, each with its exponent field (1 for a subnormal) and its
// significand as held, which for a subnormal has no integer bit; neither
// zero.
SoftExtended SoftExtended::GeneralSum(SignBit aSign, std::int32_t ea, std::uint64_t ma,
                                      SignBit bSign, std::int32_t eb, std::uint64_t mb) {
  if (ea < eb || (ea == eb && ma < mb)) {
    std::swap(aSign, bSign);
    std::swap(ea, eb);
    std::swap(ma, mb);
  }
  // a now has the larger magnitude. Both significands go 63 bits up, which
  // leaves the top bit free for a carry and 63 bits below for the smaller
  // operand's alignment; anything shifted out further is sticky.
  const WideUnsigned x = WideUnsigned(ma) << 63u;
  const WideUnsigned y = ShiftRightSticky(WideUnsigned(mb) << 63u, static_cast<unsigned>(ea - eb));
  const WideUnsigned sum = aSign == bSign ? x + y : x - y;
  if (sum == WideUnsigned(0)) return SoftExtended();  // x − x is +0 when rounding to nearest
  const int zeros = WideLeadingZeros(sum);
  return Round(aSign, ea + 1 - zeros, sum << static_cast<unsigned>(zeros));
}

SoftExtended SoftExtended::UnusualProduct(SoftExtended a, SoftExtended b) {
  if (a.IsNaN()) return a.Quieted();
  if (b.IsNaN()) return b.Quieted();
  const SignBit sign = a.Sign() ^ b.Sign();
  if (!a.IsFinite() || !b.IsFinite()) {
    return a.IsZero() || b.IsZero() ? DefaultNaN() : InfinityWithSign(sign);
  }
  if (a.IsZero() || b.IsZero()) return FromFields(sign, 0, 0);
  const Fields x = Normalised(a.Decompose()), y = Normalised(b.Decompose());
  return Product(sign, x.Exponent, x.Significand, y.Exponent, y.Significand);
}

SoftExtended SoftExtended::UnusualQuotient(SoftExtended a, SoftExtended b) {
  if (a.IsNaN()) return a.Quieted();
  if (b.IsNaN()) return b.Quieted();
  const SignBit sign = a.Sign() ^ b.Sign();
  if (!a.IsFinite()) return b.IsFinite() ? InfinityWithSign(sign) : DefaultNaN();
  if (!b.IsFinite()) return FromFields(sign, 0, 0);
  if (b.IsZero()) return a.IsZero() ? DefaultNaN() : InfinityWithSign(sign);
  if (a.IsZero()) return FromFields(sign, 0, 0);
  const Fields x = Normalised(a.Decompose()), y = Normalised(b.Decompose());
  return Quotient(sign, x.Exponent, x.Significand, y.Exponent, y.Significand);
}

SoftExtended SoftExtended::Compose(bool negative, std::int32_t exponent,
                                   std::uint64_t significand) {
  const SignBit sign = negative ? kSignBit : 0;
  if (significand == 0) return FromFields(sign, 0, 0);
  const int zeros = std::countl_zero(significand);
  // Far beyond either end the result is infinity or zero all the same; the
  // clamp keeps the exponent's arithmetic inside an int.
  const std::int32_t clamped = std::clamp<std::int32_t>(exponent, -100000, 100000);
  return Round(sign, clamped + kExponentBias + 63 - zeros, FromWords(significand << zeros, 0));
}

Decomposition SoftExtended::Decompose() const {
  const std::int32_t exponent = static_cast<std::int32_t>(BiasedExponent());
  if (exponent == 0) {
    if (significand_ == 0) return {Negative(), 0, 0};
    const int zeros = std::countl_zero(significand_);
    return {Negative(), 1 - kExponentBias - 63 - zeros, significand_ << zeros};
  }
  return {Negative(), exponent - kExponentBias - 63, significand_};
}

double SoftExtended::ToDouble() const {
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
  if (IsNaN()) {
    return BitCast<double>(sign | 0x7FF8000000000000u | ((significand_ >> 11) & kFractionMask));
  }
  const std::uint64_t infinity = sign | 0x7FF0000000000000u;
  if (!IsFinite()) return BitCast<double>(infinity);
  if (IsZero()) return BitCast<double>(sign);

  const Decomposition d = Decompose();
  std::int32_t leading = d.Exponent + 63;  // the binary exponent of the top bit
  if (leading > 1023) return BitCast<double>(infinity);
  // A normal double keeps 53 bits; a subnormal one fewer, down to the unit 2^-1074.
  const std::int32_t dropped = leading >= -1022 ? 11 : -1074 - d.Exponent;
  if (dropped > 64) return BitCast<double>(sign);  // below half the smallest subnormal
  std::uint64_t kept = dropped == 64 ? 0 : d.Significand >> dropped;
  const std::uint64_t rest = dropped == 64 ? d.Significand : d.Significand << (64 - dropped);
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
  if (leading < -1022) return BitCast<double>(sign | kept);  // carries into the normals
  if (kept >> 53) {
    kept >>= 1;
    ++leading;
    if (leading > 1023) return BitCast<double>(infinity);
  }
  return BitCast<double>(sign | (static_cast<std::uint64_t>(leading + 1023) << 52) |
                         (kept & kFractionMask));
}

}  // namespace quorvel
