#pragma once
// The x87 80-bit extended format computed with integers, for the machines
// whose long double is something else (a double, or a 128-bit quad): the
// figures must be the same to the last digit everywhere.
//
// A value is a sign, a 15-bit exponent biased by 16383 and a 64-bit
// significand with an explicit integer bit, exactly the bits the x87 unit
// keeps. Every operation gives what the x87 unit gives under its default
// control word (64-bit precision, round to nearest with ties to even, every
// exception masked): the exact result rounded once, subnormal results
// rounded on their own coarser grid, overflow to infinity, and the "real
// indefinite" NaN for an invalid operation. Only canonical encodings are
// made (the integer bit set exactly when the exponent is not 0).
//
// The operations the model uses on every candidate are inline: a normal
// operand takes a short path of integer instructions; zeros, subnormals,
// infinities and NaNs take the out-of-line paths of soft_extended.cpp.

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "wide_unsigned.h"

// The hot operations are inlined into the model's formulas whatever the
// compiler's own judgement, so that the constants of a formula fold into
// them: a call per operation costs as much as the operation.
#if defined(__GNUC__)
#define QUORVEL_ALWAYS_INLINE [[gnu::always_inline]]
#else
#define QUORVEL_ALWAYS_INLINE
#endif

namespace quorvel {

// std::bit_cast, also where the standard library has none yet: the libc++
// of Debian's emscripten (3.1.6), which builds the web page's module, lacks
// it. The compilers' builtin is what the standard libraries' own is made of.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "a bit cast keeps every bit");
  return __builtin_bit_cast(To, from);
}

// ±Significand × 2^Exponent, the significand's top bit set unless it is 0.
struct Decomposition {
  bool Negative = false;
  std::int32_t Exponent = 0;
  std::uint64_t Significand = 0;
};

class SoftExtended {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kSpecialExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  constexpr SoftExtended() = default;

  // Every integer of up to 64 bits is held exactly, as long double holds it.
  template <std::integral T>
  constexpr SoftExtended(T value) {  // NOLINT(google-explicit-constructor): as long double
    if constexpr (std::is_signed_v<T>) {
      const bool negative = value < 0;
      const auto magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      *this = FromMagnitude(negative ? kSignBit : 0, negative ? 0 - magnitude : magnitude);
    } else {
      *this = FromMagnitude(0, static_cast<std::uint64_t>(value));
    }
  }

  // Every double is held exactly, NaNs as quiet NaNs.
  constexpr SoftExtended(double value);  // NOLINT(google-explicit-constructor): as long double

  // Another floating type, the compiler's own long double above all, would
  // pass through double unnoticed and lose its last bits: a decimal constant
  // written so is refused here instead of rounded twice.
  template <std::floating_point T>
  SoftExtended(T) = delete;

  // The value with the given x87 bits: bits 64-78 exponent, 79 sign, as
  // signExponent's bits 0-14 and 15. Made canonical: the integer bit follows
  // the exponent.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    const std::uint32_t exponent = signExponent & kSpecialExponent;
    return FromFields(signExponent & kSignBit, exponent,
                      exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit);
  }
  constexpr std::uint16_t SignExponentBits() const {
    return static_cast<std::uint16_t>(sign_ | exponent_);
  }
  constexpr std::uint64_t SignificandBits() const { return significand_; }

  // ±significand × 2^exponent rounded to the nearest value of the format,
  // exact where the format holds it.
  static SoftExtended Compose(bool negative, std::int32_t exponent, std::uint64_t significand);
  // The exact value of a finite number (of infinity or NaN: the raw fields).
  Decomposition Decompose() const;

  // significand × 2^exponent for a value the format holds as a normal
  // number: the optimiser's decimal constants, written once as their exact
  // binary value. Anything else does not compile where it is a constant.
  static constexpr SoftExtended Exact(std::uint64_t significand, std::int32_t exponent) {
    const int zeros = std::countl_zero(significand);
    const std::int32_t biased = exponent + kExponentBias + 63 - zeros;
    if (significand == 0 || biased < 1 || biased >= kSpecialExponent) {
      throw std::invalid_argument("SoftExtended::Exact: not a normal value");
    }
    return FromFields(0, static_cast<std::uint32_t>(biased), significand << zeros);
  }

  static constexpr SoftExtended Infinity(bool negative) {
    return InfinityWithSign(negative ? kSignBit : 0);
  }
  // The "real indefinite" of an invalid operation.
  static constexpr SoftExtended DefaultNaN() {
    return FromFields(kSignBit, kSpecialExponent, kIntegerBit | (kIntegerBit >> 1));
  }

  constexpr bool IsFinite() const { return BiasedExponent() != kSpecialExponent; }
  constexpr bool IsNaN() const { return !IsFinite() && significand_ != kIntegerBit; }
  constexpr bool IsZero() const { return (BiasedExponent() | significand_) == 0; }
  constexpr bool Negative() const { return sign_ != 0; }
  // A NaN with its quiet bit set, as an operation hands a NaN operand on.
  constexpr SoftExtended Quieted() const {
    return IsNaN() ? FromFields(Sign(), kSpecialExponent, significand_ | (kIntegerBit >> 1))
                   : *this;
  }

  // The nearest double, ties to even: a first guess, never a figure.
  double ToDouble() const;
  explicit operator double() const { return ToDouble(); }

  // The nearest integer, an exact half to the even neighbour, as the x87
  // unit stores it (fistp): out of range or not a number gives INT64_MIN,
  // the "integer indefinite".
  QUORVEL_ALWAYS_INLINE inline std::int64_t RoundToInt64() const;

  // Whether x rounds to a signed 32-bit integer: x in [−2^31 − ½, 2^31 − ½),
  // read off the exponent and the significand.
  constexpr bool RoundsIntoInt32() const {
    const std::uint32_t exponent = BiasedExponent();
    if (exponent < kExponentBias + 30) return true;  // |x| below 2^30, zeros and subnormals
    if (exponent == kExponentBias + 30) {            // |x| in [2^30, 2^31)
      return Negative() || significand_ < 0xFFFFFFFF00000000;  // below 2^31 − ½
    }
    // |x| in [2^31, 2^32): only −2^31 − ½ up to −2^31 round into the range.
    return exponent == kExponentBias + 31 && Negative() && significand_ <= 0x8000000080000000;
  }

  // The nearest whole number as a real, ties to even, for |x| up to 2^62; a
  // result of zero is +0. This is what (x + 1.5 × 2^63) − 1.5 × 2^63 gives on
  // the x87 unit, where the optimiser computes it so.
  QUORVEL_ALWAYS_INLINE inline SoftExtended NearestInteger() const;

  friend constexpr SoftExtended operator-(SoftExtended x) {
    x.sign_ ^= kSignBit;
    return x;
  }
  QUORVEL_ALWAYS_INLINE friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return Sum(a, b, b.Sign());
  }
  QUORVEL_ALWAYS_INLINE friend SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return Sum(a, b, b.Sign() ^ kSignBit);
  }
  QUORVEL_ALWAYS_INLINE friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    if (!BothNormal(a, b)) [[unlikely]]
      return UnusualProduct(a, b);
    return Product(a.Sign() ^ b.Sign(), static_cast<std::int32_t>(a.BiasedExponent()),
                   a.significand_, static_cast<std::int32_t>(b.BiasedExponent()), b.significand_);
  }
  QUORVEL_ALWAYS_INLINE friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (!BothNormal(a, b)) [[unlikely]]
      return UnusualQuotient(a, b);
    return Quotient(a.Sign() ^ b.Sign(), static_cast<std::int32_t>(a.BiasedExponent()),
                    a.significand_, static_cast<std::int32_t>(b.BiasedExponent()), b.significand_);
  }

  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // Ordered as the x87 unit compares: +0 equals −0, a NaN equals nothing
  // and is neither below nor above anything.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    return (a.sign_ == b.sign_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_) ||
           (a.IsZero() && b.IsZero());
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Less(a, b, false); }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return Less(a, b, true); }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Less(b, a, false); }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return Less(b, a, true); }

 private:
  static constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // of the lower word

  // The sign as the x87 keeps it, bit 15 beside the exponent: 0 or kSignBit.
  // The arithmetic carries it so, never as a bool, which would cost a
  // conversion each way in every operation.
  using SignBit = std::uint32_t;
  static constexpr SignBit kSignBit = 0x8000;
  constexpr SignBit Sign() const { return sign_; }

  static constexpr SoftExtended FromFields(SignBit sign, std::uint32_t biasedExponent,
                                           std::uint64_t significand) {
    SoftExtended x;
    x.sign_ = sign;
    x.exponent_ = biasedExponent;
    x.significand_ = significand;
    return x;
  }
  static constexpr SoftExtended FromMagnitude(SignBit sign, std::uint64_t magnitude) {
    if (magnitude == 0) return SoftExtended();
    const int zeros = std::countl_zero(magnitude);
    return FromFields(sign, static_cast<std::uint32_t>(kExponentBias + 63 - zeros),
                      magnitude << zeros);
  }
  static constexpr SoftExtended InfinityWithSign(SignBit sign) {
    return FromFields(sign, kSpecialExponent, kIntegerBit);
  }

  constexpr std::uint32_t BiasedExponent() const { return exponent_; }
  // Both operands normal (neither zero, subnormal, infinite nor NaN).
  static constexpr bool BothNormal(SoftExtended a, SoftExtended b) {
    // A zero exponent wraps round to the largest value: one comparison of
    // the larger of the two rules out zeros, subnormals and specials alike.
    return std::max(a.BiasedExponent() - 1u, b.BiasedExponent() - 1u) < kSpecialExponent - 1u;
  }

  static constexpr bool Less(SoftExtended a, SoftExtended b, bool orEqual) {
    if (a.IsNaN() || b.IsNaN()) return false;
    const WideUnsigned keyA = OrderKey(a), keyB = OrderKey(b);
    return orEqual ? !(keyB < keyA) : keyA < keyB;
  }

  // A number that orders as the value does: the magnitude (exponent field,
  // then significand; subnormals have exponent field 0) above or below a
  // middle, by the sign. +0 and −0 get the same key.
  static constexpr WideUnsigned OrderKey(SoftExtended x) {
    constexpr WideUnsigned kMiddle = WideUnsigned(1) << 100u;
    const WideUnsigned magnitude = FromWords(x.BiasedExponent(), x.significand_);
    return x.Negative() ? kMiddle - magnitude : kMiddle + magnitude;
  }

  // sig × 2^(exponent − bias − 127), sig's bit 127 set, rounded to the
  // format: to nearest, ties to even, infinity beyond the largest value.
  QUORVEL_ALWAYS_INLINE static SoftExtended Round(SignBit sign, std::int32_t exponent,
                                                  WideUnsigned sig) {
    if (exponent < 1) [[unlikely]]
      return RoundSubnormal(sign, exponent, sig);
    return Pack(sign, exponent, RoundedHigh(sig));
  }

  // The high word of sig rounded by its low word. Half a unit less one, plus
  // the high word's last bit, carries into the high word exactly when the
  // rounding goes up: more than half below, or exactly half with an odd
  // word. No branch on it: whether a rounding goes up is a coin toss the
  // processor cannot predict. 0 when all ones rounded up.
  QUORVEL_ALWAYS_INLINE static constexpr std::uint64_t RoundedHigh(WideUnsigned sig) {
    return HighWord(sig + WideUnsigned((kHalf - 1) + (HighWord(sig) & 1)));
  }

  // A rounded significand for an exponent of a normal value or beyond: the
  // value, or infinity. A significand of 0 is all ones rounded up: the next
  // power of two.
  QUORVEL_ALWAYS_INLINE static SoftExtended Pack(SignBit sign, std::int32_t exponent,
                                                 std::uint64_t rounded) {
    if (rounded == 0) [[unlikely]] {
      rounded = kIntegerBit;
      ++exponent;
    }
    if (exponent >= kSpecialExponent) [[unlikely]]
      return InfinityWithSign(sign);
    return FromFields(sign, static_cast<std::uint32_t>(exponent), rounded);
  }

  QUORVEL_ALWAYS_INLINE static inline SoftExtended Sum(SoftExtended a, SoftExtended b,
                                                       SignBit bSign);
  // |x| rounded to a whole number, ties to even, for |x| below 2^63 (up to
  // 2^63 after rounding).
  QUORVEL_ALWAYS_INLINE inline std::uint64_t NearestWholeMagnitude() const;

  // The out-of-line paths (soft_extended.cpp).
  static SoftExtended RoundSubnormal(SignBit sign, std::int32_t exponent, WideUnsigned sig);
  static SoftExtended UnusualSum(SoftExtended a, SoftExtended b, SignBit bSign);
  static SoftExtended UnusualProduct(SoftExtended a, SoftExtended b);
  static SoftExtended UnusualQuotient(SoftExtended a, SoftExtended b);
  QUORVEL_ALWAYS_INLINE static SoftExtended Product(SignBit sign, std::int32_t ea, std::uint64_t ma,
                                                    std::int32_t eb, std::uint64_t mb);
  QUORVEL_ALWAYS_INLINE static SoftExtended Quotient(SignBit sign, std::int32_t ea,
                                                     std::uint64_t ma, std::int32_t eb,
                                                     std::uint64_t mb);
  QUORVEL_ALWAYS_INLINE static SoftExtended NormalSum(SignBit aSign, std::int32_t ea,
                                                      std::uint64_t ma, SignBit bSign,
                                                      std::int32_t eb, std::uint64_t mb);
  static SoftExtended GeneralSum(SignBit aSign, std::int32_t ea, std::uint64_t ma, SignBit bSign,
                                 std::int32_t eb, std::uint64_t mb);

  // The x87 fields, the sign and the exponent apart: every operation reads
  // and writes them, and would otherwise mask and merge them each time.
  std::uint64_t significand_ = 0;
  std::uint32_t exponent_ = 0;  // biased by 16383; 0 for zeros and subnormals
  SignBit sign_ = 0;
};

constexpr SoftExtended::SoftExtended(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const auto sign = static_cast<SignBit>(bits >> 48) & kSignBit;
  const auto exponent = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) {
    // Infinity, or a NaN made quiet with its payload kept.
    const std::uint64_t quiet = fraction == 0 ? 0 : kIntegerBit >> 1;
    *this = FromFields(sign, kSpecialExponent, kIntegerBit | quiet | (fraction << 11));
  } else if (exponent == 0) {
    // A signed zero, or a subnormal double: a normal extended value.
    *this = fraction == 0 ? FromFields(sign, 0, 0) : FromMagnitude(sign, fraction);
    if (fraction != 0) exponent_ -= 1074;
  } else {
    *this = FromFields(sign, exponent - 1023 + kExponentBias, kIntegerBit | (fraction << 11));
  }
}

inline SoftExtended SoftExtended::Sum(SoftExtended a, SoftExtended b, SignBit bSign) {
  if (!BothNormal(a, b)) [[unlikely]]
    return UnusualSum(a, b, bSign);
  return NormalSum(a.Sign(), static_cast<std::int32_t>(a.BiasedExponent()), a.significand_, bSign,
                   static_cast<std::int32_t>(b.BiasedExponent()), b.significand_);
}

// Two normal operands: the larger's significand and the smaller's aligned
// to it as a whole word and the word of bits below it, in which anything
// shifted out further is kept as a sticky last bit.
inline SoftExtended SoftExtended::NormalSum(SignBit aSign, std::int32_t ea, std::uint64_t ma,
                                            SignBit bSign, std::int32_t eb, std::uint64_t mb) {
  if (ea < eb || (ea == eb && ma < mb)) {
    std::swap(aSign, bSign);
    std::swap(ea, eb);
    std::swap(ma, mb);
  }
  const auto shift = static_cast<unsigned>(ea - eb);
  std::uint64_t whole = 0, below = 0;
  if (shift == 0) {
    whole = mb;
  } else if (shift < 64) {
    whole = mb >> shift;
    below = mb << (64 - shift);
  } else if (shift == 64) {
    below = mb;
  } else {
    below = shift < 128 ? (mb >> (shift - 64)) | ((mb << (128 - shift)) != 0 ? 1 : 0) : 1;
  }

  if (aSign == bSign) {
    const std::uint64_t sum = ma + whole;
    // A carry takes the sum one place down, the place shifted out joining
    // those below. The sum rounded with and without it, side by side, and
    // the one taken without a branch: a carry comes as often as not.
    const bool carry = sum < ma;
    const std::uint64_t roundedIfCarried =
        RoundedHigh(FromWords((sum >> 1) | kIntegerBit, (below >> 1) | (below & 1) | (sum << 63)));
    const std::uint64_t roundedIfNot = RoundedHigh(FromWords(sum, below));
    return Pack(aSign, ea + (carry ? 1 : 0), carry ? roundedIfCarried : roundedIfNot);
  }
  // (ma : 0) − (whole : below), never negative: a has the larger magnitude.
  const std::uint64_t low = 0 - below;
  const std::uint64_t high = ma - whole - (below != 0 ? 1 : 0);
  if (high == 0) [[unlikely]] {
    if (low == 0) return SoftExtended();  // x − x is +0 when rounding to nearest
    const int zeros = std::countl_zero(low);
    return Round(aSign, ea - 64 - zeros, FromWords(low << zeros, 0));
  }
  // Cancelled leading bits: one at most when b was shifted by two places or
  // more, and then the bits below are exact or far from the rounding.
  const int zeros = std::countl_zero(high);
  const std::uint64_t normalHigh = (high << zeros) | ((low >> 1) >> (63 - zeros));
  return Round(aSign, ea - zeros, FromWords(normalHigh, low << zeros));
}

inline SoftExtended SoftExtended::Product(SignBit sign, std::int32_t ea, std::uint64_t ma,
                                          std::int32_t eb, std::uint64_t mb) {
  // Normalised significands give a product with bit 127 or bit 126 set.
  const WideUnsigned product = WideProduct(ma, mb);
  const std::uint64_t top = HighWord(product) >> 63;
  const std::int32_t exponent = ea + eb - kExponentBias + static_cast<std::int32_t>(top);
  if (exponent < 1) [[unlikely]]
    return Round(sign, exponent, top != 0 ? product : product << 1u);
  // The product rounded at either place of the top bit, side by side, and
  // the one the top bit calls for taken without a branch: it is set as
  // often as not, and the two roundings cost less than waiting for it.
  const std::uint64_t roundedIfSet = RoundedHigh(product);
  const std::uint64_t roundedIfClear = RoundedHigh(product + product);
  return Pack(sign, exponent, top != 0 ? roundedIfSet : roundedIfClear);
}

inline SoftExtended SoftExtended::Quotient(SignBit sign, std::int32_t ea, std::uint64_t ma,
                                           std::int32_t eb, std::uint64_t mb) {
  // 64 quotient bits, whichever of the two significands is larger.
  const auto smaller = static_cast<unsigned>(ma < mb);
  const WordQuotient q = WideQuotient(WideUnsigned(ma) << (63u + smaller), mb);
  const std::int32_t exponent = ea - eb + kExponentBias - static_cast<std::int32_t>(smaller);
  // The remainder r against the rest of the divisor: r above it is more
  // than half a unit below the quotient, r equal to it exactly half.
  const std::uint64_t r = q.Remainder, rest = mb - r;
  if (exponent < 1) [[unlikely]] {
    const std::uint64_t below = (static_cast<std::uint64_t>(r >= rest && r != 0) << 63) |
                                static_cast<std::uint64_t>(r != 0 && r != rest);
    return Round(sign, exponent, FromWords(q.Quotient, below));
  }
  const std::uint64_t up =
      static_cast<std::uint64_t>(r > rest) | (static_cast<std::uint64_t>(r == rest) & q.Quotient);
  return Pack(sign, exponent, q.Quotient + (up & 1));
}

inline std::uint64_t SoftExtended::NearestWholeMagnitude() const {
  const std::int32_t exponent = static_cast<std::int32_t>(BiasedExponent());
  if (exponent < kExponentBias - 1) return 0;  // below one half, zeros and subnormals
  const auto fractionBits = static_cast<unsigned>(kExponentBias + 63 - exponent);  // 1 to 64
  std::uint64_t whole = fractionBits == 64 ? 0 : significand_ >> fractionBits;
  const std::uint64_t fraction = significand_ << (64 - fractionBits);
  return RoundedHigh(FromWords(whole, fraction));  // at most 2^63: never all ones
}

inline std::int64_t SoftExtended::RoundToInt64() const {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (BiasedExponent() >= kExponentBias + 63) return kIndefinite;  // also −2^63 itself
  const std::uint64_t whole = NearestWholeMagnitude();
  if (whole > (Negative() ? kIntegerBit : kIntegerBit - 1)) return kIndefinite;
  return Negative() ? static_cast<std::int64_t>(0 - whole) : static_cast<std::int64_t>(whole);
}

inline SoftExtended SoftExtended::NearestInteger() const {
  if (BiasedExponent() >= kExponentBias + 63) {
    return Quieted();  // infinite or a NaN, or whole already
  }
  const std::uint64_t whole = NearestWholeMagnitude();
  return whole == 0 ? SoftExtended() : FromMagnitude(Sign(), whole);
}

}  // namespace quorvel

// numeric_limits as long double has them, so that code and tests ask both
// types the same questions.
template <>
struct std::numeric_limits<quorvel::SoftExtended> {
  using T = quorvel::SoftExtended;

  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int digits = 64;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr T infinity() { return T::Infinity(false); }
  static constexpr T quiet_NaN() { return T::FromBits(0x7FFF, 0xC000000000000000u); }
  static constexpr T max() { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr T lowest() { return T::FromBits(0xFFFE, ~std::uint64_t{0}); }
  static constexpr T min() { return T::FromBits(0x0001, std::uint64_t{1} << 63); }
  static constexpr T denorm_min() { return T::FromBits(0x0000, 1); }
  static constexpr T epsilon() { return T::FromBits(0x3FFF - 63, std::uint64_t{1} << 63); }
};
