#pragma once
// What to build next: the best mix at one land and at another with the
// other settings the same, and per building what the larger gub has more of
// (or, growing down, less: every difference is signed).

#include <cstdint>
#include <string>

#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/single_run.h"

namespace quorvel {

// "To" less "from", wide enough for any two 32-bit figures.
struct BuildDifference {
  std::int64_t LeyLines = 0;
  std::int64_t Universities = 0;
  std::int64_t Libraries = 0;
  std::int64_t Houses = 0;
  std::int64_t Towers = 0;
  std::int64_t Labs = 0;
  std::int64_t Power = 0;

  friend bool operator==(const BuildDifference&, const BuildDifference&) = default;
};

BuildDifference DifferenceBetween(const RunOutcome& from, const RunOutcome& to);

// A difference with its sign: "+120", "-35", "0".
std::string SignedDifference(std::int64_t difference);

struct GrowthStep {
  RunOutcome From;
  RunOutcome To;
  BuildDifference Build;
};

// The runs at fromAcres and toAcres with the other settings as given. A run
// that finds no mix hands over zeros, as a single run does, and the
// difference is taken from those zeros.
GrowthStep WhatToBuildNext(const OptimiserSettings& settings, std::int32_t fromAcres,
                           std::int32_t toAcres, const SingleRun& run = OptimiserRun());

// The same from a run already made at the land to grow from: only the run
// at toAcres is made.
GrowthStep GrowthFrom(const RunOutcome& from, const OptimiserSettings& settings,
                      std::int32_t toAcres, const SingleRun& run = OptimiserRun());

}  // namespace quorvel
