#include "operand_source.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quorvel::differential {
namespace {

constexpr std::int32_t kBias = SoftExtended::kExponentBias;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

SoftExtended WithFields(bool negative, std::int32_t biasedExponent, std::uint64_t significand) {
  const auto exponent = static_cast<std::uint16_t>(biasedExponent & 0x7FFF);
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent),
                                significand);
}

std::int32_t ExponentField(SoftExtended x) { return x.SignExponentBits() & 0x7FFF; }

}  // namespace

Operands OperandSource::Next() {
  Operands o;
  o.A = Value();
  o.B = Partner(o.A);
  o.Word = IntegerWord();
  return o;
}

SoftExtended OperandSource::Value() {
  switch (Below(8)) {
    case 0:
      return ModelCount();
    case 1:
      return ModelFactor();
    case 2:
      return WideRange();
    case 3:
      return BitPattern();
    case 4:
      return EdgeOfTheFormat();
    case 5:
      return FewBits();
    case 6:
      return IntegerEdge();
    default:
      return SpecialValue();
  }
}

// Half of the partners are drawn on their own; the rest sit where a's sum,
// difference, product or quotient is hardest to round.
SoftExtended OperandSource::Partner(SoftExtended a) {
  const bool negative = (Word() & 1) != 0;
  const std::int32_t exponent = ExponentField(a);
  switch (Below(13)) {
    case 0:  // 62 to 66 places below a: ties and near-ties of a sum
      return WithFields(negative, std::max(exponent - 62 - static_cast<std::int32_t>(Below(5)), 0),
                        (Word() & 1) ? std::uint64_t{1} << 63 : Word());
    case 1:  // a neighbour of a: a difference that cancels almost every bit
      return WithFields(a.Negative(), exponent, a.SignificandBits() + Below(5) - 2);
    case 2:  // a itself or its negative: x − x, x ÷ x
      return negative ? -a : a;
    case 3:  // a divisor or factor near 1 or a power of two
      return WithFields(
          negative, kBias + static_cast<std::int32_t>(Below(3)) - 1,
          Below(2) ? (std::uint64_t{1} << 63) + Below(3) : ~std::uint64_t{0} - Below(3));
    case 4:  // an exponent that takes the result past either end of the format
      return WithFields(negative,
                        (Word() & 1) ? 0x7FFE - static_cast<std::int32_t>(Below(40))
                                     : 1 + static_cast<std::int32_t>(Below(40)),
                        Word());
    case 5:
      return FewBits();
    case 6: {
      // A product or quotient with a that lands among the subnormals, b with
      // few bits, or with its top bit and one far below it: the rounding on
      // the subnormals' grid then meets ties with something below them.
      const std::int32_t target = static_cast<std::int32_t>(Below(72)) - 70;  // the result's
      const std::int32_t product = std::clamp(target - exponent + kBias, 1, 0x7FFE);
      const std::int32_t quotient = std::clamp(exponent - target + kBias, 1, 0x7FFE);
      const std::uint64_t significand =
          (Word() & 1) ? FewBits().SignificandBits() : kTop | (std::uint64_t{1} << Below(63));
      return WithFields(negative, (Word() & 1) ? product : quotient, significand);
    }
    default:
      return Value();
  }
}

std::uint64_t OperandSource::IntegerWord() {
  switch (Below(6)) {
    case 0: {  // the ends of the 32- and 64-bit ranges
      constexpr std::array<std::uint64_t, 6> kEnds{
          0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000};
      return kEnds[Below(kEnds.size())] + Below(5) - 2;
    }
    case 1:  // a double at a special spot: subnormal, infinite, NaN, zero
      return (Word() & 0x800FFFFFFFFFFFFF) | ((Word() & 1) ? 0x7FF0000000000000 : 0);
    case 2:  // a count of the model
      return Word() >> Below(64);
    case 3:  // few bits, and now and then one far below them: ties, with and without more
      return (FewBits().SignificandBits() >> Below(40)) | (Word() & 1);
    default:
      return Word();
  }
}

// A whole number the model converts: counts up to 2^31, either sign.
SoftExtended OperandSource::ModelCount() {
  const std::int64_t count = static_cast<std::int64_t>(Word() >> (33 + Below(31)));
  return SoftExtended((Word() & 7) == 0 ? -count : count);
}

// A coefficient, share or factor of the model: below 16, any significand.
SoftExtended OperandSource::ModelFactor() {
  return WithFields((Word() & 15) == 0, kBias - static_cast<std::int32_t>(Below(12)) + 3, Word());
}

// A quotient or product of the model's sizes.
SoftExtended OperandSource::WideRange() {
  return WithFields((Word() & 1) != 0, kBias + static_cast<std::int32_t>(Below(160)) - 80, Word());
}

SoftExtended OperandSource::BitPattern() {
  return SoftExtended::FromBits(static_cast<std::uint16_t>(Word()), Word());
}

// The largest and smallest exponents, subnormals included, with
// significands that are all ones, all zeros but one, or random.
SoftExtended OperandSource::EdgeOfTheFormat() {
  const std::int32_t exponent = (Word() & 1) ? 0x7FFE - static_cast<std::int32_t>(Below(70))
                                             : static_cast<std::int32_t>(Below(70));
  std::uint64_t significand = Word();
  switch (Below(4)) {
    case 0:
      significand = ~std::uint64_t{0};
      break;
    case 1:
      significand = std::uint64_t{1} << Below(64);
      break;
    case 2:
      significand >>= Below(64);
      break;
    default:
      break;
  }
  return WithFields((Word() & 1) != 0, exponent, significand);
}

// An odd whole number of 20 to 44 bits, scaled: the sums and products of two
// of them often need exactly one bit more than the format keeps, an exact
// tie.
SoftExtended OperandSource::FewBits() {
  const unsigned bits = 20 + Below(25);
  const std::uint64_t odd = ((Word() >> (64 - bits)) | 1) | (std::uint64_t{1} << (bits - 1));
  const std::int32_t zeros = 64 - static_cast<std::int32_t>(bits);
  return WithFields((Word() & 1) != 0,
                    kBias + 63 - zeros + static_cast<std::int32_t>(Below(60)) - 30, odd << zeros);
}

// Near the ends of the 32- and 64-bit integers, on or beside the halves.
SoftExtended OperandSource::IntegerEdge() {
  constexpr std::array<double, 8> kEdges{2147483647.5, 2147483648.5, 2147483647.0, 2147483648.0,
                                         0x1p63,       0x1p62,       0x1p64,       0.5};
  const SoftExtended edge = SoftExtended(kEdges[Below(kEdges.size())]);
  const SoftExtended signedEdge = (Word() & 1) ? -edge : edge;
  return WithFields(signedEdge.Negative(), ExponentField(signedEdge),
                    signedEdge.SignificandBits() + Below(5) - 2);
}

SoftExtended OperandSource::SpecialValue() {
  using Limits = std::numeric_limits<SoftExtended>;
  const std::array<SoftExtended, 12> kSpecial{
      SoftExtended(0),     Limits::infinity(),
      Limits::quiet_NaN(), Limits::max(),
      Limits::min(),       Limits::denorm_min(),
      SoftExtended(1),     SoftExtended(0.5),
      Limits::epsilon(),   SoftExtended::FromBits(0x0000, ~std::uint64_t{0} >> 1),
      SoftExtended(3),     SoftExtended::FromBits(0x7FFF, 0x8000000000000001)};
  const SoftExtended value = kSpecial[Below(kSpecial.size())];
  return (Word() & 1) ? -value : value;
}

}  // namespace quorvel::differential
