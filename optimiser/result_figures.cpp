/*
 * Turns the raw figures of a run into the numbers and texts that are displayed. Real values first
 * become text of up to 15 significant digits in which a one-character mark holds the separator's
 * place. GeneralFormat and RatioText put the caller's separator in afterwards, so its length never
 * affects where a ratio is cut. Ley lines and labs are altered for one research mode only.
 */
#include "result_figures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extended_arithmetic.h"

namespace quorvel {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::size_t kRatioCharacters = 6;
constexpr char kSeparatorMark = '\x01';  // stands for the separator until the cut

// The digits of value rounded to 15 significant digits, trailing zeros
// dropped, and the decimal exponent of the first digit.
void SignificantDigits(long double value, std::string& digits, int& exponent) {
  char text[64];
  // One digit before the point and 14 after it make 15. The exponent is read from the rounded
  // text, so a value just under 10 that rounds up gives digit 1 with exponent 1.
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, value);
  const char* e = std::strchr(text, 'e');
  exponent = std::atoi(e + 1);
  digits.assign(1, text[0]);
  digits.append(text + 2, static_cast<std::size_t>(e - (text + 2)));  // after "d."
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Characters of the text, counting the separator mark as one.
std::string CutAndPlaceSeparator(const std::string& marked, std::string_view separator) {
  // Cuts without rounding: 1234.567 keeps "1234", the mark and "5".
  std::string result;
  for (std::size_t i = 0; i < marked.size() && i < kRatioCharacters; ++i) {
    if (marked[i] == kSeparatorMark) {
      result.append(separator);
    } else {
      result.push_back(marked[i]);
    }
  }
  return result;
}

std::string GeneralFormatMarked(long double value) {
  if (value == 0.0L) return "0";
  std::string sign;
  if (value < 0) {
    sign = "-";
    value = -value;
  }
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, digits, exponent);

  if (exponent < -4 || exponent >= kSignificantDigits) {
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1) text += kSeparatorMark + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // 0.05 has the digit 5 and exponent -2, so one zero goes between the mark and the digit.
  if (exponent < 0) {
    return sign + "0" + kSeparatorMark + std::string(-exponent - 1, '0') + digits;
  }
  // 1234.5 arrives as digits 12345 with exponent 3, so four digits precede the mark; 1200 arrives
  // as 12 and gets its two zeros back.
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    return sign + digits + std::string(integerDigits - digits.size(), '0');
  }
  return sign + digits.substr(0, integerDigits) + kSeparatorMark + digits.substr(integerDigits);
}

}  // namespace

std::int32_t ThousandsOfAcres(std::int32_t acres) {
  return Round(static_cast<Extended>(acres) * 0.001L);
}

std::string GeneralFormat(long double value, std::string_view decimalSeparator) {
  std::string marked = GeneralFormatMarked(value);
  std::string result;
  for (char c : marked) {
    if (c == kSeparatorMark) {
      result.append(decimalSeparator);
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::string RatioText(std::int32_t power, std::int32_t acres, std::string_view decimalSeparator) {
  if (power == 0) return "0";  // also for a run that ended with no land to divide by
  const long double ratio = Divide(static_cast<Extended>(power), static_cast<Extended>(acres));
  return CutAndPlaceSeparator(GeneralFormatMarked(ratio), decimalSeparator);
}

// Works as a pair with ShownLabs: what leaves the ley lines is added to the labs. With an even
// number of labs the sum is unchanged, so 40 ley lines and 10 labs show as 25 and 25.
std::int32_t ShownLeyLines(std::int32_t leyLines, std::int32_t labs, ResearchMode scienceMode) {
  if (scienceMode != ResearchMode::HiddenAnswer) return leyLines;
  return CheckedInt32(std::int64_t{leyLines} - Round(static_cast<Extended>(labs) * 1.5L));
}

std::int32_t ShownLabs(std::int32_t labs, ResearchMode scienceMode) {
  if (scienceMode != ResearchMode::HiddenAnswer) return labs;
  return Round(static_cast<Extended>(labs) * 2.5L);
}

}  // namespace quorvel
