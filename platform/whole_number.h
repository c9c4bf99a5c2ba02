#pragma once
// A whole number as a spin edit holds it: decimal digits with an optional
// sign, within the signed 32-bit range. Anything else is not a number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

}  // namespace platform
