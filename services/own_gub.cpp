/*
 * Measures a player's mix of buildings against the normal search, on its present land or grown to
 * a larger one. The mix is first evaluated into a RunOutcome, the form the search returns, so both
 * sides compare figure by figure. GrowWithoutRazing hands that outcome to GrowFrom, which runs the
 * normal search first because its best mix also seeds the exact search.
 */
#include "own_gub.h"

#include <array>
#include <stdexcept>

#include "mix_evaluation.h"
#include "power_change.h"

namespace quorvel {

OwnGubStanding StandingAgainst(const RunOutcome& own, const RunOutcome& best) {
  OwnGubStanding standing;
  standing.Own = own;
  standing.Best = best;
  // Own 900 against best 1000 gives 900, which is 90.0 percent.
  standing.ShareTenths = ShareTenths(own.Result.BestPower, best.Result.BestPower);
  if (own.HasResult() && best.HasResult()) standing.Change = GrowthStep{own, best};
  return standing;
}

OwnGubStanding HowGoodIsIt(const OptimiserSettings& settings, const BuildingMix& own,
                           const SingleRun& run) {
  return StandingAgainst(MixOutcome(settings, own), run(settings));
}

KeptGrowth GrowWithoutRazing(const OptimiserSettings& settings, const BuildingMix& own,
                             std::int32_t toAcres, const SingleRun& run) {
  return GrowFrom(settings, MixOutcome(settings, own), toAcres, run);
}

KeptGrowth GrowFrom(const OptimiserSettings& settings, const RunOutcome& from, std::int32_t toAcres,
                    const SingleRun& run) {
  if (toAcres < from.Acres) {
    throw std::invalid_argument("a gub grows without razing only to a land at least its own");
  }
  OptimiserSettings atTarget = settings;
  atTarget.Acres = toAcres;
  KeptGrowth growth;
  growth.From = from;
  growth.Best = run(atTarget);
  // Set before the search, so a Kept without a mix still names its land.
  growth.Kept.Acres = toAcres;
  if (from.HasResult()) {
    const CandidateSettings candidate = CandidateSettingsOf(atTarget);
    // The mix kept is itself a mix that keeps everything; the normal
    // search's best is near the answer, so few boxes outlast it.
    const std::array<BuildingMix, 2> seeds{MixOf(from), MixOf(growth.Best)};
    const KeptBuildingsBest kept =
        BestKeepingBuildings(candidate, {MixOf(from), from.Result.BestHouses}, seeds);
    growth.Counts = kept.Counts;
    if (kept.Mix) growth.Kept = MixOutcome(candidate, *kept.Mix, kept.Figures);
  }
  // Must come before KeepingCost: once the stronger mix is Best, the difference cannot be
  // negative. On equal power the normal search's mix stays and BestIsKept remains false.
  if (growth.Kept.Result.BestPower > growth.Best.Result.BestPower) {
    growth.Best = growth.Kept;
    growth.BestIsKept = true;
  }
  if (growth.From.HasResult() && growth.Kept.HasResult()) {
    growth.Build = GrowthStep{growth.From, growth.Kept};
    growth.KeepingCost = std::int64_t{growth.Best.Result.BestPower} - growth.Kept.Result.BestPower;
  }
  return growth;
}

}  // namespace quorvel
