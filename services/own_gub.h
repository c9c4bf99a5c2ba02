#pragma once
// The player's own gub as it stands: how good its mix of buildings is, and
// what to build when the land grows without razing any of it. Every answer
// is values (figures, differences, tenths of a percent), never text, so
// that the command line, the window and the web page show the same
// answers in their own words.
//
// "The best" is the normal search's mix for the same settings: exactly the
// single run every front end shows. On a larger land, the best without the
// condition of keeping everything is that run too, unless the mix that
// keeps everything (an exact search, kept_buildings_search.h) has more
// power than the normal search found: then it is the best mix known on
// that land, and keeping everything costs nothing.

#include <cstdint>
#include <optional>

#include "build_difference.h"
#include "kept_buildings_search.h"
#include "optimiser/evaluation_model.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/single_run.h"

namespace quorvel {

// How good the player's mix is on its land.
struct OwnGubStanding {
  RunOutcome Own;   // the player's mix (mix_evaluation.h): the zeros of no result when unsound
  RunOutcome Best;  // the normal search with the same settings
  // Own's power in tenths of a percent of Best's (power_change.h); none when
  // either has no mix.
  std::optional<std::int64_t> ShareTenths;
  // The step from the player's mix to the best, whose figures say what the
  // best has more of (less: negative) and the power it gains
  // (formats/build_figures.h); none when either has no mix.
  std::optional<GrowthStep> Change;
};

OwnGubStanding HowGoodIsIt(const OptimiserSettings& settings, const BuildingMix& own,
                           const SingleRun& run = OptimiserRun());

// The same with the best already run for these settings.
OwnGubStanding StandingAgainst(const RunOutcome& own, const RunOutcome& best);

// Growing from one land to a larger one keeping every building.
struct KeptGrowth {
  RunOutcome From;  // the mix kept, on the land grown from
  // The best on the larger land among the mixes with at least From's ley
  // lines, universities, libraries and houses: what to build on the new
  // acres. The zeros of no result when From has none, or no such mix is
  // sound.
  RunOutcome Kept;
  // The best on the larger land without that condition: the normal search,
  // or Kept where Kept has more power (BestIsKept).
  RunOutcome Best;
  bool BestIsKept = false;
  // From to Kept, whose figures say per building and in power what to
  // build. None when either has no mix.
  std::optional<GrowthStep> Build;
  // Best's power less Kept's: what keeping everything costs, never below 0.
  // None when either has no mix.
  std::optional<std::int64_t> KeepingCost;
  KeptSearchCounts Counts;
};

// settings.Acres is the land grown from, where the player has `own`;
// toAcres at least that land (std::invalid_argument otherwise).
KeptGrowth GrowWithoutRazing(const OptimiserSettings& settings, const BuildingMix& own,
                             std::int32_t toAcres, const SingleRun& run = OptimiserRun());

// The same from a mix already evaluated on the land grown from (a build
// plan's last step, say).
KeptGrowth GrowFrom(const OptimiserSettings& settings, const RunOutcome& from, std::int32_t toAcres,
                    const SingleRun& run = OptimiserRun());

}  // namespace quorvel
