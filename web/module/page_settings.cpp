/*
 * Turns the page's raw settings into the optimiser's and refuses unknown names and out-of-range
 * numbers by throwing std::invalid_argument. SettingsOf checks the race and the numbers before it
 * fills the result, then leaves the two texts to MissingFacilities and ResearchOf, which throw on
 * their own.
 */
#include "page_settings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "vocabulary/land_limits.h"
#include "vocabulary/option_names.h"
#include "vocabulary/race_names.h"

namespace quorvel::web {
namespace {

Facilities MissingFacilities(std::string_view list) {
  Facilities facilities;
  while (!list.empty()) {
    // With keys a and b, "a,b" gives "a" first and leaves "b"; the second pass finds no comma, so
    // substr takes the whole rest. A trailing comma is accepted, as the empty remainder ends the
    // loop, and a repeated key just clears its flag again.
    const std::size_t comma = list.find(',');
    const std::string_view key = list.substr(0, comma);
    const auto named = std::find_if(kFacilityNames.begin(), kFacilityNames.end(),
                                    [&](const FacilityName& entry) { return entry.key == key; });
    if (named == kFacilityNames.end()) {
      throw std::invalid_argument("no facility is called " + std::string(key));
    }
    facilities.*(named->present) = false;
    // The npos case must be split off: npos + 1 wraps to 0 and would hand the same list back for
    // ever.
    list = comma == std::string_view::npos ? "" : list.substr(comma + 1);
  }
  return facilities;
}

void CheckCount(std::int32_t count, const char* what) {
  if (count < 0) throw std::invalid_argument(std::string(what) + " below zero");
}

}  // namespace

ResearchMode ResearchOf(const PageSettings& page) {
  if (page.Research == options::kResearchYes) return ResearchMode::ProducePoints;
  if (page.Research == options::kResearchNo) return ResearchMode::NoPoints;
  throw std::invalid_argument("research is yes or no, not " + page.Research);
}

OptimiserSettings SettingsOf(const PageSettings& page) {
  const std::optional<Race> race = RaceByName(page.Race);
  if (!race) throw std::invalid_argument("no race is called " + page.Race);
  if (!IsLand(page.Acres)) throw std::invalid_argument("the land is out of its limits");
  if (page.Lairs < 0 || page.Lairs > kMostDragonLairs) {
    throw std::invalid_argument("the dragon lairs are out of their limits");
  }
  // Counts are checked even when their switch is off, so a negative one is refused although it
  // would become 0 below.
  CheckCount(page.PresetHouses, "preset houses");
  CheckCount(page.PresetEconomic, "preset economic buildings");
  CheckCount(page.NonMagePeople, "non-mage people");
  OptimiserSettings settings;
  settings.Acres = page.Acres;
  settings.DragonLairs = page.Lairs;
  settings.UsePresetBuildings = page.UsePresets;
  settings.PresetHouses = page.UsePresets ? page.PresetHouses : 0;
  settings.PresetEconomicBuildings = page.UsePresets ? page.PresetEconomic : 0;
  settings.UseNonMagePeople = page.UseNonMagePeople;
  settings.NonMagePeople = page.UseNonMagePeople ? page.NonMagePeople : 0;
  settings.Coefficients = AdjustedRaceCoefficients(*race, MissingFacilities(page.Without));
  settings.ScienceMode = ResearchOf(page);
  return settings;
}

}  // namespace quorvel::web
