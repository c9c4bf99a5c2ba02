#pragma once
// What a variant's power is worth against the player's own: the change in
// power and the change in percent of the player's power. Integers only, so
// that the same two powers give the same text on every build, the web
// page's WebAssembly included.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// power less ownPower; none when either is no mix (a power of 0 or less is
// the zeros of "no result"), where a change would compare a mix with nothing.
std::optional<std::int64_t> PowerChange(std::int32_t ownPower, std::int32_t power);

// The change in tenths of a percent of ownPower, rounded to the nearest
// tenth, an exact half away from zero (as a player rounds); none when
// ownPower is no mix. A change larger than two 32-bit powers can differ by
// throws std::out_of_range.
std::optional<std::int64_t> PercentTenths(std::int64_t change, std::int32_t ownPower);

// power in tenths of a percent of bestPower, rounded to the nearest tenth,
// an exact half up; none when either is no mix.
std::optional<std::int64_t> ShareTenths(std::int32_t power, std::int32_t bestPower);

// Tenths of a percent as text with one decimal and no sign, as a share is
// written: "97.3", "100.0".
std::string TenthsText(std::int64_t tenths, std::string_view decimalSeparator);

// Tenths of a percent as text with one decimal, signed as a change is:
// "+12.3", "-4.5", "0.0" (a change that rounds to zero has no sign).
std::string PercentText(std::int64_t tenths, std::string_view decimalSeparator);

}  // namespace quorvel
