#pragma once
// What a comparison puts beside the player's settings: for each choice a
// player weighs, the same settings with that choice made the other way. A
// list of variants is plain data, so that a front end which runs its runs
// elsewhere (the web page's workers) makes the same list as the command line.

#include <vector>

#include "optimiser/gub_settings.h"

namespace quorvel {

enum class ComparisonKind {
  Races,       // each of the other races, in the race table's order
  Facilities,  // each facility built where missing or lost where present, then all four built
  Research,    // the other research answer
  All,         // races, facilities, research
};

// The player's own settings first, then the variants of the kind in the
// order above. A variant equal to the player's settings or to an earlier
// variant is left out: "all four built" when none is missing is the player's
// own, and when one is missing it is the variant that builds that one. The
// other answer to research is "no" for a gub that produces research points,
// and "yes" for every other answer (the hidden one included).
std::vector<GubSettings> ComparisonVariants(const GubSettings& own, ComparisonKind kind);

}  // namespace quorvel
