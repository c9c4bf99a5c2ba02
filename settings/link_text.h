#pragma once
// The web page's link: the settings in the address's fragment under the
// command line's option names, with the planner's range, the target of
// "what to build", the comparison shown and the settings pinned beside the
// player's (pin_text.h):
//   #acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes
//   &preset-houses=N&preset-economic=N&non-mage-people=N
//   &ley-lines=N&universities=N&libraries=N&sweep=F:T:S&grow-to=B
//   &compare=races|facilities|research|all&pin=acres:60000;race:obr&pin=...
// A link is read by the command line's rules, but never refused: a value
// the command line would refuse is replaced by the value used, and each
// replacement is told as a correction, so that the page opens all the same
// and can say what it changed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "services/comparison_variants.h"
#include "services/growth_plan.h"
#include "settings_reader.h"

namespace quorvel::settings {

struct LinkSettings {
  GubSettings Settings = DefaultSettings();
  std::optional<LandRange> Sweep;
  std::optional<std::int32_t> GrowTo;
  std::optional<ComparisonKind> Compare;
  std::vector<GubSettings> Pins;  // at most kMostPins, in the order given
};

struct LinkReading {
  LinkSettings Link;
  std::vector<Correction> Corrections;
};

// A fragment with or without its "#", its keys and values percent-encoded
// as a browser's address encodes them ("+" a blank).
LinkReading ReadLink(std::string_view fragment);

// The fragment of a link, "#" first: the command line's option form of the
// settings, then the range, the target and the comparison where there are
// ones, then a "pin" key for each pin.
std::string LinkFragment(const LinkSettings& link);

}  // namespace quorvel::settings
