/*
 * Reads the sign first, since it decides how large the magnitude may grow.
 */
#include "spin_edit_number.h"

namespace platform {

std::optional<std::int32_t> ParseSpinEditNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Without this, an empty text or a lone sign would read as 0.
  if (text.empty()) return std::nullopt;

  // One past the largest magnitude, so that -2147483648 is still a number.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Stopping here keeps the 64-bit product from overflowing, however many digits follow.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace platform
