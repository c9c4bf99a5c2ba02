#pragma once
// The settings of a gub as the front ends hold them: what a run takes,
// with the race and the facilities themselves instead of the coefficients
// they give, so that a value can be written back as the command line's
// options, compared with another and named in Czech.

#include "optimiser_inputs.h"
#include "race_coefficients.h"

namespace quorvel {

struct GubSettings : PlainSettings {
  quorvel::Race Race = quorvel::Race::Gin;
  quorvel::Facilities Facilities;

  friend bool operator==(const GubSettings&, const GubSettings&) = default;
};

// The settings a run reads: the coefficients of the race without the
// missing facilities.
OptimiserSettings ForRun(const GubSettings& settings);

}  // namespace quorvel
