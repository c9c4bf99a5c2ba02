#include "result_figures.h"

#include "arithmetic/decimal_constants.h"
#include "arithmetic/exact_decimal.h"
#include "arithmetic/extended_arithmetic.h"

namespace quorvel {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::size_t kRatioCharacters = 6;
constexpr char kSeparatorMark = '\x01';  // stands for the separator until the cut

// Characters of the text, counting the separator mark as one. The cut
// applies to the digits before an exponent; the exponent itself is kept,
// since without it a ratio of 3.3333E-5 would read as 3.3333, a hundred
// thousand times too large.
std::string CutAndPlaceSeparator(const std::string& marked, std::string_view separator) {
  const std::size_t exponent = marked.find('E');
  const std::string_view digits = std::string_view(marked).substr(0, exponent);
  std::string result;
  for (std::size_t i = 0; i < digits.size() && i < kRatioCharacters; ++i) {
    if (digits[i] == kSeparatorMark) {
      result.append(separator);
    } else {
      result.push_back(digits[i]);
    }
  }
  if (exponent != std::string::npos) result.append(marked, exponent);
  return result;
}

// The value rounded to 15 significant digits from its exact binary value,
// a tie to the even digit, as the C library's printf rounds.
std::string GeneralFormatMarked(Extended value) {
  if (value == Extended(0)) return "0";
  const DecimalDigits rounded = SignificantDigits(value, kSignificantDigits);
  const std::string sign = rounded.Negative ? "-" : "";
  const std::string& digits = rounded.Digits;
  const int exponent = rounded.Exponent;

  if (exponent < -4 || exponent >= kSignificantDigits) {
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1) text += kSeparatorMark + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0) {
    return sign + "0" + kSeparatorMark + std::string(-exponent - 1, '0') + digits;
  }
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    return sign + digits + std::string(integerDigits - digits.size(), '0');
  }
  return sign + digits.substr(0, integerDigits) + kSeparatorMark + digits.substr(integerDigits);
}

}  // namespace

std::int32_t ThousandsOfAcres(std::int32_t acres) {
  return Round(Extended(acres) * nearest::k0_001);
}

std::string RatioText(std::int32_t power, std::int32_t acres, std::string_view decimalSeparator) {
  if (power == 0) return "0";  // also for a run that ended with no land to divide by
  const Extended ratio = Divide(Extended(power), Extended(acres));
  return CutAndPlaceSeparator(GeneralFormatMarked(ratio), decimalSeparator);
}

std::int32_t ShownLeyLines(std::int32_t leyLines, std::int32_t labs, ResearchMode scienceMode) {
  if (scienceMode != ResearchMode::HiddenAnswer) return leyLines;
  return CheckedInt32(std::int64_t{leyLines} - Round(Extended(labs) * Extended(1.5)));
}

std::int32_t ShownLabs(std::int32_t labs, ResearchMode scienceMode) {
  if (scienceMode != ResearchMode::HiddenAnswer) return labs;
  return Round(Extended(labs) * Extended(2.5));
}

}  // namespace quorvel
