#pragma once
// The lands a gub may grow to, as --grow-to and the web page's link take
// them: every land a player can have; with the gub's own buildings given,
// none below the gub's own land, since a smaller gub would have to raze
// what stands on it.

#include <cstdint>
#include <string>
#include <string_view>

#include "optimiser/gub_settings.h"
#include "whole_number.h"

namespace quorvel::settings {

struct GrowthTargetReading {
  NumberReading Reading = NumberReading::NotWhole;
  // The land when Whole, the nearer limit when OutOfRange, 0 when NotWhole.
  std::int32_t Land = 0;
  std::string Refusal;  // the command line's line refusing the text, when not Whole
};

// The smallest land the settings may grow to.
std::int32_t SmallestGrowthTarget(const GubSettings& settings);

GrowthTargetReading ReadGrowthTarget(std::string_view text, const GubSettings& settings);

}  // namespace quorvel::settings
