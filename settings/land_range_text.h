#pragma once
// A range of lands written as text, "FROM:TO:STEP": the command line's
// --sweep and the web page's link read it by the same rule and say the same
// about a range that breaks it.

#include <optional>
#include <string>
#include <string_view>

#include "services/growth_plan.h"

namespace quorvel {

struct LandRangeReading {
  std::optional<LandRange> Range;
  std::string Refusal;  // without a range: the line that refuses the text
};

// "FROM:TO:STEP": three whole numbers, checked by CheckLandRange. A part
// that is no 32-bit number is refused as the rule refuses a number out of
// its limits.
LandRangeReading ReadLandRange(std::string_view text);

// What a range takes, as a message says it: "FROM:TO:STEP with 10000 <=
// FROM <= TO <= 500000 and a STEP from 1 to 500000".
std::string LandRangeAccepts();

// "10000:20000:1000".
std::string LandRangeText(const LandRange& range);

// The range a plan takes before the player sets one: from the player's land
// to where a growing player usually looks, by the usual step.
LandRange DefaultLandRange(std::int32_t land);

}  // namespace quorvel
