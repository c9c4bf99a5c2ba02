#pragma once
// What to build next: the best mix at one land and at another with the
// other settings the same. What the larger gub has more of (or, growing
// down, less: every difference is signed) is taken figure by figure, for the
// figures the result-figure table lists under "Co postavit"
// (formats/build_figures.h).

#include <cstdint>
#include <string>

#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/single_run.h"

namespace quorvel {

// A difference with its sign: "+120", "-35", "0".
std::string SignedDifference(std::int64_t difference);

struct GrowthStep {
  RunOutcome From;
  RunOutcome To;
};

// The runs at fromAcres and toAcres with the other settings as given. A run
// that finds no mix hands over zeros, as a single run does.
GrowthStep WhatToBuildNext(const OptimiserSettings& settings, std::int32_t fromAcres,
                           std::int32_t toAcres, const SingleRun& run = OptimiserRun());

// The same from a run already made at the land to grow from: only the run
// at toAcres is made.
GrowthStep GrowthFrom(const RunOutcome& from, const OptimiserSettings& settings,
                      std::int32_t toAcres, const SingleRun& run = OptimiserRun());

}  // namespace quorvel
