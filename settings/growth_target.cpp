/*
 * Reads the land to grow to, with a lower limit that depends on whether the gub's own buildings
 * are given, and words the refusal to match.
 */
#include "growth_target.h"

#include <algorithm>

#include "land_limits.h"
#include "option_names.h"
#include "setting_rules.h"
#include "vocabulary/printable_text.h"

namespace quorvel::settings {

std::int32_t SmallestGrowthTarget(const GubSettings& settings) {
  // With buildings given on 25000 acres the limit is 25000; on 8000 it is still kSmallestLand.
  return settings.Own.Given ? std::max(kSmallestLand, settings.Acres) : kSmallestLand;
}

GrowthTargetReading ReadGrowthTarget(std::string_view text, const GubSettings& settings) {
  const std::int32_t smallest = SmallestGrowthTarget(settings);
  const WholeNumber number = ReadWholeNumber(text, smallest, kLargestLand);
  GrowthTargetReading reading{number.Reading, static_cast<std::int32_t>(number.Value), ""};
  if (number.Reading == NumberReading::Whole) return reading;
  const std::string option = OptionName(options::kGrowTo);
  // Reads the text again under the ordinary lower limit: with a limit of 25000, "20000" is refused
  // because of the buildings, while "5000" gets the general refusal.
  const bool aLandBelowOwn =
      smallest > kSmallestLand && number.Reading == NumberReading::OutOfRange &&
      ReadWholeNumber(text, kSmallestLand, smallest).Reading == NumberReading::Whole;
  reading.Refusal =
      aLandBelowOwn
          ? option + " takes a land from " + std::to_string(smallest) +
                " (--acres, where the buildings given stand: a smaller gub would raze them) to " +
                std::to_string(kLargestLand) + ", not " + Quoted(text)
          : NumberRefusal(option, smallest, kLargestLand, text, number.Reading);
  return reading;
}

}  // namespace quorvel::settings
