#pragma once
// The spin edit's rule for its text: decimal digits with an optional sign,
// within the signed 32-bit range, and nothing else (no blanks, no
// separators). Any other text is not a number, which the spin edit reads as
// its lower limit.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

std::optional<std::int32_t> ParseSpinEditNumber(std::string_view text);

}  // namespace platform
