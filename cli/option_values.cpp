/*
 * Turns the text of one option into a number, race, set of facilities or research mode.
 * ParseNumberOption wraps ReadNumberInRange, which reports through an enum and does not throw a
 * UsageError itself. The other parsers match names and build the list of accepted ones only once a
 * match has failed.
 */
#include "option_values.h"

#include <algorithm>
#include <charconv>

#include "printable_text.h"
#include "vocabulary/option_names.h"
#include "vocabulary/race_names.h"

namespace quorvel::cli {

// value is written only when the result is Whole. The limits must lie within int32, since the cast
// at the end does not check.
NumberReading ReadNumberInRange(std::string_view text, std::int64_t min, std::int64_t max,
                                std::int32_t& value) {
  std::string_view digits = text;
  // std::from_chars accepts a leading minus but no plus, so the plus is taken off here.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  // The last condition refuses "+-5", which would otherwise read as -5 once its plus is gone.
  const bool whole = !digits.empty() && end == digits.data() + digits.size() &&
                     !(digits.front() == '-' && text.front() == '+');
  // from_chars consumes the digits even when they overflow, so "99999999999999999999" counts as
  // out of range, whereas "12x" stops early and is not whole.
  if (whole && (error == std::errc::result_out_of_range || read < min || read > max)) {
    return NumberReading::OutOfRange;
  }
  if (error != std::errc() || !whole) return NumberReading::NotWhole;
  value = static_cast<std::int32_t>(read);
  return NumberReading::Whole;
}

std::string WholeNumberRange(std::int64_t min, std::int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::int32_t ParseNumberOption(std::string_view option, std::string_view text, std::int64_t min,
                               std::int64_t max) {
  std::int32_t value = 0;
  const NumberReading reading = ReadNumberInRange(text, min, max, value);
  if (reading == NumberReading::Whole) return value;
  throw UsageError(std::string(option) + " takes " + WholeNumberRange(min, max) + ", not " +
                   Quoted(text) + (reading == NumberReading::OutOfRange ? " (out of range)" : ""));
}

Race ParseRace(std::string_view text) {
  if (const auto race = RaceByName(text)) return *race;
  std::string names;
  for (const RaceName& entry : kRaceNames) {
    names += (names.empty() ? "" : ", ") + std::string(entry.key);
  }
  throw UsageError("--race takes one of " + names + " (or the Czech name), not " + Quoted(text));
}

Facilities ParseMissingFacilities(std::string_view text) {
  // Starts from the default Facilities and clears one flag per key; naming a facility twice
  // changes nothing more.
  Facilities facilities;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    // Blanks are not trimmed, and a trailing comma leaves an empty last key to look up.
    const std::string_view key = rest.substr(0, comma);
    const auto named = std::find_if(kFacilityNames.begin(), kFacilityNames.end(),
                                    [&](const FacilityName& entry) { return entry.key == key; });
    if (named == kFacilityNames.end()) {
      std::string keys;
      for (const FacilityName& entry : kFacilityNames) {
        keys += (keys.empty() ? "" : ", ") + std::string(entry.key);
      }
      throw UsageError("--without takes a comma list of " + keys + ", not " + Quoted(text));
    }
    facilities.*(named->present) = false;
    if (comma == std::string_view::npos) return facilities;
    rest.remove_prefix(comma + 1);
  }
}

ResearchMode ParseResearch(std::string_view text) {
  // The match is exact, so "Yes" is refused.
  if (text == options::kResearchYes) return ResearchMode::ProducePoints;
  if (text == options::kResearchNo) return ResearchMode::NoPoints;
  throw UsageError("--research takes yes or no, not " + Quoted(text));
}

}  // namespace quorvel::cli
