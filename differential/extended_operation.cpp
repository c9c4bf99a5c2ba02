/*
 * Runs one operation on the software extended type and on long double from the same operands, and
 * returns nothing when they agree or a line of text naming both results. Difference picks the
 * operation and converts the operands. The helpers with rules of their own settle what counts as
 * agreement, then mostly end in CompareReal for real results or CompareWhole for integers, flags
 * and packed bits. No state is kept between calls, so a reported line holds the operands needed to
 * repeat its case.
 */
#include "extended_operation.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "arithmetic/checked_arithmetic.h"
#include "arithmetic/extended_arithmetic.h"

namespace quorvel::differential {
namespace {

static_assert(std::is_same_v<Extended, long double>,
              "the comparison needs the optimiser's x87 arithmetic as its reference");

using Hardware = long double;

Hardware ToHardware(SoftExtended x) { return FromSoftExtended(x); }

// Bits are compared rather than values, so +0 and -0 count as different although == holds them
// equal. NaNs must be caught first: any two of them match, whatever their sign and payload.
bool SameValue(SoftExtended soft, Hardware hardware) {
  const SoftExtended expected = AsSoftExtended(hardware);
  if (expected.IsNaN() || soft.IsNaN()) return expected.IsNaN() && soft.IsNaN();
  return soft.SignExponentBits() == expected.SignExponentBits() &&
         soft.SignificandBits() == expected.SignificandBits();
}

std::string Operand(const Operands& o) {
  char word[32];
  std::snprintf(word, sizeof word, "0x%016" PRIX64, o.Word);
  return "a " + Describe(o.A) + ", b " + Describe(o.B) + ", word " + word;
}

// A result that is a real: its value, and whether the optimiser would call
// it undefined (not finite), each type asked with its own functions.
std::optional<std::string> CompareReal(const Operands& o, SoftExtended soft, Hardware hardware) {
  // The undefined verdict is compared beside the value, so two IsFinite functions that disagree
  // are reported even when the bits are the same.
  const bool softUndefined = !soft.IsFinite();
  const bool hardwareUndefined = !IsFinite(hardware);
  if (SameValue(soft, hardware) && softUndefined == hardwareUndefined) return std::nullopt;
  return Operand(o) + ": software " + Describe(soft) + ", x87 " +
         Describe(AsSoftExtended(hardware));
}

// One T for both sides makes the compiler refuse a comparison of different integer types, where a
// conversion could hide a difference.
template <class T>
std::optional<std::string> CompareWhole(const Operands& o, T soft, T hardware) {
  if (soft == hardware) return std::nullopt;
  return Operand(o) + ": software " + std::to_string(soft) + ", x87 " + std::to_string(hardware);
}

// The x87 unit divides by zero as the software type must: to an infinity
// or a NaN, which the fuzzing build's check for float division by zero
// would otherwise stop at.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("float-divide-by-zero")))
#endif
std::optional<std::string>
CompareDivide(const Operands& o) {
  // Also the optimiser's checked division: undefined for a zero divisor as
  // well as for a result that is not finite.
  const Hardware a = ToHardware(o.A), b = ToHardware(o.B);
  // Only the verdict of the checked division is used here; the quotient itself is compared at the
  // end by CompareReal.
  CheckedArithmetic checked;
  checked.Divide(a, b);
  const bool softUndefined = o.B == SoftExtended(0) || !(o.A / o.B).IsFinite();
  if (softUndefined != !checked.Defined()) {
    return Operand(o) + ": undefined in software " + std::to_string(softUndefined);
  }
  return CompareReal(o, o.A / o.B, a / b);
}

std::optional<std::string> CompareComparisons(const Operands& o) {
  const Hardware a = ToHardware(o.A), b = ToHardware(o.B);
  // Packs the six answers into one number, so a single comparison covers them all. For a < b it is
  // 2 + 4 + 8 = 14, for equal values 1 + 8 + 32 = 41, and with a NaN on either side only != holds,
  // which gives 2.
  const auto pack = [](bool eq, bool ne, bool lt, bool le, bool gt, bool ge) {
    return (eq ? 1 : 0) | (ne ? 2 : 0) | (lt ? 4 : 0) | (le ? 8 : 0) | (gt ? 16 : 0) |
           (ge ? 32 : 0);
  };
  return CompareWhole(o, pack(o.A == o.B, o.A != o.B, o.A<o.B, o.A <= o.B, o.A> o.B, o.A >= o.B),
                      pack(a == b, a != b, a<b, a <= b, a> b, a >= b));
}

std::optional<std::string> CompareToDouble(const Operands& o) {
  const double soft = o.A.ToDouble();
  const auto hardware = static_cast<double>(ToHardware(o.A));
  // NaNs are let through before the bit comparison, which would tell their payloads apart.
  // Everything else must match to the bit, the sign of a zero included; a difference is printed as
  // the doubles' bits in decimal.
  if (std::isnan(soft) && std::isnan(hardware)) return std::nullopt;
  return CompareWhole(o, std::bit_cast<std::uint64_t>(soft),
                      std::bit_cast<std::uint64_t>(hardware));
}

// The model's Round: a signed 32-bit integer, or undefined (encoded as a
// value no 32-bit integer has).
std::optional<std::string> CompareRound(const Operands& o) {
  constexpr std::int64_t kUndefined = std::int64_t{1} << 40;
  const bool softInRange = o.A.RoundsIntoInt32();
  const std::int64_t soft = softInRange ? o.A.RoundToInt64() : kUndefined;
  CheckedArithmetic checked;
  // Round must run before Defined is asked, since the verdict is about this call.
  const std::int32_t rounded = checked.Round(ToHardware(o.A));
  return CompareWhole(o, soft, checked.Defined() ? std::int64_t{rounded} : kUndefined);
}

// Only where the hot loop uses it: |x| up to 2^62.
std::optional<std::string> CompareNearestInteger(const Operands& o) {
  // Written as a negated range so that a NaN, for which both comparisons are false, is skipped
  // too; testing for outside the range with < and > would let it through.
  if (!(o.A <= SoftExtended(0x1p62) && o.A >= SoftExtended(-0x1p62))) return std::nullopt;
  return CompareReal(o, o.A.NearestInteger(), NearestIntegerAsReal(ToHardware(o.A)));
}

std::optional<std::string> CompareDecompose(const Operands& o) {
  // Infinities and NaNs have no fraction and exponent to compare, and converting them to a 64-bit
  // integer below would be undefined behaviour.
  if (!o.A.IsFinite()) return std::nullopt;
  const Decomposition soft = o.A.Decompose();
  int exponent = 0;
  const Hardware fraction = std::frexp(ToHardware(o.A), &exponent);  // in [0.5, 1), or 0
  // Scaling by 2^64 turns the fraction into a whole number with its top bit set, exactly, as long
  // double carries 64 significant bits; the exponent drops by 64 to make up for it. For 1.0, frexp
  // gives 0.5 and 1, hence significand 2^63 and exponent -63.
  const Hardware significand = std::ldexp(std::fabs(fraction), 64);
  Decomposition hardware{std::signbit(fraction), exponent - 64,
                         static_cast<std::uint64_t>(significand)};
  // A zero would otherwise keep the exponent 0 - 64 = -64. Its sign stays, so -0 must decompose as
  // negative.
  if (hardware.Significand == 0) hardware.Exponent = 0;
  if (soft.Negative == hardware.Negative && soft.Exponent == hardware.Exponent &&
      soft.Significand == hardware.Significand) {
    return std::nullopt;
  }
  const auto text = [](const Decomposition& d) {
    return std::to_string(d.Negative) + " " + std::to_string(d.Exponent) + " " +
           std::to_string(d.Significand);
  };
  return Operand(o) + ": software " + text(soft) + ", x87 " + text(hardware);
}

std::optional<std::string> CompareCompose(const Operands& o) {
  // The sign and the exponent from b's fields, the significand from the
  // word: 64 places below b's own exponent, or 128 when a is negative, so
  // that the exponents reach from far below the smallest subnormal (where a
  // whole word and more is rounded off) to beyond the largest value.
  const bool negative = o.B.Negative();
  // Strips the sign bit and the bias of 16383. With b in [1, 2) and a positive, the exponent is
  // -64, so a word of 2^63 composes to 0.5.
  const std::int32_t exponent = static_cast<std::int32_t>(o.B.SignExponentBits() & 0x7FFF) - 16383 -
                                (o.A.Negative() ? 128 : 64);
  const SoftExtended soft = SoftExtended::Compose(negative, exponent, o.Word);
  // The word fits long double exactly, so ldexp is the only step that can round; an earlier
  // rounding could spoil the reference.
  const Hardware magnitude = std::ldexp(static_cast<Hardware>(o.Word), exponent);
  return CompareReal(o, soft, negative ? -magnitude : magnitude);
}

}  // namespace

std::string_view Name(Operation operation) {
  switch (operation) {
    case Operation::Add:
      return "Add";
    case Operation::Subtract:
      return "Subtract";
    case Operation::Multiply:
      return "Multiply";
    case Operation::Divide:
      return "Divide";
    case Operation::Negate:
      return "Negate";
    case Operation::Compare:
      return "Compare";
    case Operation::FromInt32:
      return "FromInt32";
    case Operation::FromInt64:
      return "FromInt64";
    case Operation::FromDouble:
      return "FromDouble";
    case Operation::ToDouble:
      return "ToDouble";
    case Operation::RoundToInt64:
      return "RoundToInt64";
    case Operation::Round:
      return "Round";
    case Operation::NearestInteger:
      return "NearestInteger";
    case Operation::IsFinite:
      return "IsFinite";
    case Operation::Decompose:
      return "Decompose";
    case Operation::Compose:
      return "Compose";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::optional<std::string> Difference(Operation operation, const Operands& o) {
  const Hardware a = ToHardware(o.A), b = ToHardware(o.B);
  switch (operation) {
    case Operation::Add:
      return CompareReal(o, o.A + o.B, a + b);
    case Operation::Subtract:
      return CompareReal(o, o.A - o.B, a - b);
    case Operation::Multiply:
      return CompareReal(o, o.A * o.B, a * b);
    case Operation::Divide:
      return CompareDivide(o);
    case Operation::Negate:
      return CompareReal(o, -o.A, -a);
    case Operation::Compare:
      return CompareComparisons(o);
    case Operation::FromInt32: {
      // Keeps the low 32 bits of the word: 0x1FFFFFFFF becomes -1.
      const auto i = static_cast<std::int32_t>(o.Word);
      return CompareReal(o, SoftExtended(i), static_cast<Hardware>(i));
    }
    case Operation::FromInt64: {
      const auto i = static_cast<std::int64_t>(o.Word);
      return CompareReal(o, SoftExtended(i), static_cast<Hardware>(i));
    }
    case Operation::FromDouble: {
      const auto d = std::bit_cast<double>(o.Word);
      return CompareReal(o, SoftExtended(d), static_cast<Hardware>(d));
    }
    case Operation::ToDouble:
      return CompareToDouble(o);
    case Operation::RoundToInt64:
      // Has no range check, unlike Round: the integers given for NaNs and for values beyond 64
      // bits have to match as well.
      return CompareWhole(o, o.A.RoundToInt64(), RoundToNearestEven(a));
    case Operation::Round:
      return CompareRound(o);
    case Operation::NearestInteger:
      return CompareNearestInteger(o);
    case Operation::IsFinite:
      return CompareWhole(o, o.A.IsFinite(), IsFinite(a));
    case Operation::Decompose:
      return CompareDecompose(o);
    case Operation::Compose:
      return CompareCompose(o);
  }
  // Returned as a difference, so an operation without a case cannot pass for agreement.
  return "unknown operation";
}

std::string Describe(SoftExtended x) {
  char text[48];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.SignExponentBits(), x.SignificandBits());
  return text;
}

}  // namespace quorvel::differential
