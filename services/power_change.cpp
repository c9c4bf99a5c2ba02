#include "power_change.h"

#include <stdexcept>

namespace quorvel {

std::optional<std::int64_t> PowerChange(std::int32_t ownPower, std::int32_t power) {
  if (ownPower <= 0 || power <= 0) return std::nullopt;
  return std::int64_t{power} - ownPower;
}

std::optional<std::int64_t> PercentTenths(std::int64_t change, std::int32_t ownPower) {
  if (ownPower <= 0) return std::nullopt;
  // A change between two 32-bit powers, times 1000, stays far inside 64
  // bits; a larger one is no change of power at all.
  constexpr std::int64_t kLargestChange = std::int64_t{1} << 32;
  if (change > kLargestChange || change < -kLargestChange) {
    throw std::out_of_range("a change of power larger than any two powers differ by");
  }
  const std::int64_t scaled = (change < 0 ? -change : change) * 1000;
  const std::int64_t tenths = (2 * scaled + ownPower) / (2 * std::int64_t{ownPower});
  return change < 0 ? -tenths : tenths;
}

std::optional<std::int64_t> ShareTenths(std::int32_t power, std::int32_t bestPower) {
  // A share is a percent of the best as a change is, of a positive power
  // only: rounded alike, halves up.
  if (power <= 0) return std::nullopt;
  return PercentTenths(power, bestPower);
}

std::string TenthsText(std::int64_t tenths, std::string_view decimalSeparator) {
  const std::int64_t size = tenths < 0 ? -tenths : tenths;
  std::string text(tenths < 0 ? "-" : "");
  text += std::to_string(size / 10);
  text += decimalSeparator;
  text += std::to_string(size % 10);
  return text;
}

std::string PercentText(std::int64_t tenths, std::string_view decimalSeparator) {
  std::string text(tenths > 0 ? "+" : "");
  text += TenthsText(tenths, decimalSeparator);
  return text;
}

}  // namespace quorvel
