#pragma once
// The settings as the page holds them: the command line's option values as
// texts and numbers. The page checks them against the vocabulary's limits
// before it asks for a run; what still reaches the module unchecked is
// refused here with std::invalid_argument, never run as something else.

#include <cstdint>
#include <string>

#include "optimiser/optimiser_inputs.h"
#include "optimiser/research_mode.h"

namespace quorvel::web {

struct PageSettings {
  std::int32_t Acres = 0;
  std::int32_t Lairs = 0;
  std::string Race;      // a race key, "gin"
  std::string Without;   // a comma list of facility keys, or empty
  std::string Research;  // "yes" or "no"
  bool UsePresets = false;
  std::int32_t PresetHouses = 0;
  std::int32_t PresetEconomic = 0;
  bool UseNonMagePeople = false;
  std::int32_t NonMagePeople = 0;
};

ResearchMode ResearchOf(const PageSettings& page);

// The run's settings as the command line makes them of the same options.
OptimiserSettings SettingsOf(const PageSettings& page);

}  // namespace quorvel::web
