#pragma once
// The best mix on a land among the mixes that keep every building a gub
// has: at least its ley lines, universities and libraries, and at least its
// houses. What to build on new acres without razing anything.
//
// The normal search cannot answer it (its windows know no lower bounds),
// so this is a search of its own, exact and deterministic: it finds the
// greatest power the model gives any mix that keeps everything, and of the
// mixes with that power the first in this order: the fewest buildings in
// all (so the most houses), then the fewest universities, then the fewest
// libraries (so the most ley lines).
//
// How it knows. The mixes that keep everything are the lattice points of a
// small simplex: ley lines, universities and libraries at least the gub's,
// and as many buildings in all as still leave the houses the gub has (the
// houses fall with the buildings, by the houses formula). The search splits
// that simplex into boxes of (buildings in all, universities, libraries),
// bounds each box's power from above (kept_buildings_bound.h: the tangent
// plane of a concave relaxation, which no mix's power exceeds) and drops a
// box whose bound cannot beat the best mix found so far, or can only tie it
// with mixes that all come later in the order. A box it cannot drop it
// halves, down to single mixes, which it evaluates exactly
// (CandidateEvaluator, the evaluation of one candidate). Every mix is thus
// either evaluated or proved no better than one that was: the answer is the
// one an exhaustive search in the same order gives, which the tests check on
// every admissible mix of small lands.

#include <cstdint>
#include <optional>
#include <span>

#include "optimiser/candidate_evaluator.h"
#include "optimiser/evaluation_model.h"

namespace quorvel {

// What a mix must keep.
struct KeptBuildings {
  BuildingMix Buildings;    // at least this many of each
  std::int32_t Houses = 0;  // and at least this many houses
};

struct KeptSearchCounts {
  std::int64_t Boxes = 0;        // boxes bounded
  std::int64_t Evaluations = 0;  // mixes evaluated exactly
};

struct KeptBuildingsBest {
  // None when no mix that keeps everything is sound (houses and mages not
  // below zero, a power above it).
  std::optional<BuildingMix> Mix;
  Evaluation Figures;  // of Mix
  KeptSearchCounts Counts;
};

// The order of ties: true when a comes before b.
bool ComesFirstAmongTies(const BuildingMix& a, const BuildingMix& b);

// The best mix on settings.Acres that keeps `kept`. Seeds are mixes to start
// from, any of them (each is first moved to the nearest mix that keeps
// everything): a good one, the normal search's best say, lets the search
// drop more boxes sooner, and never changes the answer.
KeptBuildingsBest BestKeepingBuildings(const CandidateSettings& settings, const KeptBuildings& kept,
                                       std::span<const BuildingMix> seeds = {});

}  // namespace quorvel
