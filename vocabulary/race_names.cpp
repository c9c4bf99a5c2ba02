#include "race_names.h"

namespace quorvel {

// SuggestedFileName indexes this by the numeric value of Race, so the entries must keep the enum's
// order.
const std::array<RaceName, kRaceCount> kRaceNames{{
    {Race::Gin, "gin", "Gin"},
    {Race::Broucek, "broucek", "Brouček"},
    {Race::Lid, "lid", "Liď"},
    {Race::Skret, "skret", "Skřet"},
    {Race::Trpos, "trpos", "Trpoš"},
    {Race::Hobit, "hobit", "Hobit"},
    {Race::Nekro, "nekro", "Nekro"},
    {Race::Obr, "obr", "Obr"},
    {Race::Efl, "efl", "Efl"},
}};

// Names pair with kFacilitiesInOrder by position alone: reordering that list without this one
// would mislabel facilities.
const std::array<FacilityName, kFacilitiesInOrder.size()> kFacilityNames{{
    {kFacilitiesInOrder[0], "kanaly", "Kanály", "Kanálů"},
    {kFacilitiesInOrder[1], "norak", "Norák", "Noráku"},
    {kFacilitiesInOrder[2], "vodarna", "Vodárna", "Vodárny"},
    {kFacilitiesInOrder[3], "vodotok", "Vodotok", "Vodotoku"},
}};

// Matches exactly, case included: "gin" and "Gin" are found, "GIN" gives nullopt.
std::optional<Race> RaceByName(std::string_view name) {
  for (const RaceName& entry : kRaceNames) {
    if (name == entry.key || name == entry.caption) return entry.race;
  }
  return std::nullopt;
}

}  // namespace quorvel
