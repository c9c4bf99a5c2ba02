#pragma once
// The names of the races and of the facilities a gub may lack: the Czech
// captions the window and the web page show, and the ASCII keys of the
// command line and the web page's links.

#include <array>
#include <optional>
#include <string_view>

#include "optimiser/race_coefficients.h"

namespace quorvel {

struct RaceName {
  Race race;
  std::string_view key;      // ASCII name for scripts: "gin", "broucek", ...
  std::string_view caption;  // the window's Czech caption (UTF-8)
};
// In the order of the race table, "Gin" first.
extern const std::array<RaceName, kRaceCount> kRaceNames;

// Finds a race by its ASCII key or its Czech caption.
std::optional<Race> RaceByName(std::string_view name);

struct FacilityName {
  bool Facilities::*present;
  std::string_view key;      // "kanaly", "norak", "vodarna", "vodotok"
  std::string_view caption;  // "Kanály", ...
  // The caption after "Bez" (without): "Kanálů", "Noráku", ...
  std::string_view genitive;
};
// In the order of the window's facility boxes (kFacilitiesInOrder).
extern const std::array<FacilityName, kFacilitiesInOrder.size()> kFacilityNames;

}  // namespace quorvel
