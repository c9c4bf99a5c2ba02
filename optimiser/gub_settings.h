#pragma once
// The settings of a gub as the front ends hold them: what a run takes,
// with the race and the facilities themselves instead of the coefficients
// they give, so that a value can be written back as the command line's
// options, compared with another and named in Czech.

#include "evaluation_model.h"
#include "optimiser_inputs.h"
#include "race_coefficients.h"

namespace quorvel {

// The ley lines, universities and libraries the player's gub has, when the
// player gives them: a run does not read them; how good that mix is, and
// what to build on more land without razing it, does (services/own_gub.h).
struct OwnBuildings {
  bool Given = false;
  BuildingMix Mix;

  friend bool operator==(const OwnBuildings&, const OwnBuildings&) = default;
};

struct GubSettings : PlainSettings {
  quorvel::Race Race = quorvel::Race::Gin;
  quorvel::Facilities Facilities;
  OwnBuildings Own;

  friend bool operator==(const GubSettings&, const GubSettings&) = default;
};

// The settings a run reads: the coefficients of the race without the
// missing facilities.
OptimiserSettings ForRun(const GubSettings& settings);

}  // namespace quorvel
