#include "exact_decimal.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

// A natural number in base 10^9, the lowest limb first: enough to hold a
// significand times a power of two or of five exactly.
class BigNatural {
 public:
  explicit BigNatural(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  // factor^count, in steps whose products stay inside 64 bits.
  void MultiplyByPower(std::uint32_t factor, std::uint32_t largestStep, int stepCount, int count) {
    for (; count >= stepCount; count -= stepCount) MultiplyBy(largestStep);
    for (; count > 0; --count) MultiplyBy(factor);
  }

  std::string Decimal() const {
    std::string text = std::to_string(limbs_.back());
    char limb[16];
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      std::snprintf(limb, sizeof limb, "%09u", static_cast<unsigned>(*it));
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

void DropTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Whether the digits cut off at `keep` make the kept ones round up: above
// half, or exactly half with an odd last kept digit.
bool RoundsUp(const std::string& digits, std::size_t keep) {
  const char first = digits[keep];
  if (first != '5') return first > '5';
  const bool moreBelow = digits.find_first_not_of('0', keep + 1) != std::string::npos;
  return moreBelow || (digits[keep - 1] - '0') % 2 != 0;
}

}  // namespace

DecimalDigits ExactDigits(Extended value) {
  if (!IsFinite(value)) throw std::invalid_argument("ExactDigits: not a finite value");
  const Decomposition d = Decompose(value);
  DecimalDigits result;
  result.Negative = d.Negative;
  if (d.Significand == 0) {
    result.Digits.push_back('0');  // (assigning "0" trips a false -Wrestrict of g++ 12)
    return result;
  }
  // significand × 2^e: a whole number for e ≥ 0; for e < 0 it is
  // significand × 5^−e divided by 10^−e, so the digits are those of the
  // product with the decimal point moved.
  BigNatural whole(d.Significand);
  if (d.Exponent >= 0) {
    whole.MultiplyByPower(2, std::uint32_t{1} << 29, 29, d.Exponent);
  } else {
    whole.MultiplyByPower(5, 1220703125, 13, -d.Exponent);  // 5^13
  }
  result.Digits = whole.Decimal();
  const std::int32_t pointShift = std::min<std::int32_t>(d.Exponent, 0);
  result.Exponent = static_cast<std::int32_t>(result.Digits.size()) - 1 + pointShift;
  DropTrailingZeros(result.Digits);
  return result;
}

DecimalDigits SignificantDigits(Extended value, int significant) {
  if (significant < 1) throw std::invalid_argument("SignificantDigits: fewer than one digit");
  DecimalDigits result = ExactDigits(value);
  const auto keep = static_cast<std::size_t>(significant);
  if (result.Digits.size() <= keep) return result;
  const bool up = RoundsUp(result.Digits, keep);
  result.Digits.resize(keep);
  if (up) {
    std::size_t i = keep;
    while (i > 0 && result.Digits[i - 1] == '9') result.Digits[--i] = '0';
    if (i == 0) {
      result.Digits.insert(result.Digits.begin(), '1');  // 99.9 became 100
      result.Digits.pop_back();
      ++result.Exponent;
    } else {
      ++result.Digits[i - 1];
    }
  }
  DropTrailingZeros(result.Digits);
  return result;
}

}  // namespace quorvel
