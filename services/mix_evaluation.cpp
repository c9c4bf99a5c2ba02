/*
 * Turns a run's settings and one named mix into the kind of outcome a search returns. The settings
 * are checked and converted first, one evaluation follows, and its figures are recorded only if
 * they pass the soundness test, which the search for kept buildings applies too.
 */
#include "mix_evaluation.h"

#include <stdexcept>

#include "optimiser/best_mix.h"
#include "optimiser/candidate_evaluator.h"

namespace quorvel {

CandidateSettings CandidateSettingsOf(const OptimiserSettings& settings) {
  // Preset houses replace the houses the model gives a mix: a mix the
  // player has is evaluated with the houses its land leaves.
  if (settings.UsePresetBuildings) {
    throw std::invalid_argument("a mix of buildings is evaluated without preset buildings");
  }
  // The lairs become FixedBuildings, which the search for kept buildings subtracts from the acres:
  // −5 on 100 acres would give it 105 to build on.
  if (settings.DragonLairs < 0) throw std::invalid_argument("negative dragon lairs");
  if (settings.UseNonMagePeople && settings.NonMagePeople < 0) {
    throw std::invalid_argument("negative non-mage people");
  }
  CandidateSettings candidate;
  candidate.Acres = settings.Acres;
  candidate.FixedBuildings = settings.DragonLairs;
  candidate.Research = ProducesResearchPoints(settings.ScienceMode);
  candidate.ScienceDemand = ResearchDemand(
      settings.Acres, settings.Coefficients.ScienceFactor.Widen(), candidate.Research);
  candidate.MagePowerFactor = settings.Coefficients.MagePowerFactor.Widen();
  candidate.PeoplePerAcreBonus = settings.Coefficients.PeoplePerAcreBonus.Widen();
  candidate.PeoplePerHouseBonus = settings.Coefficients.PeoplePerHouseBonus.Widen();
  candidate.UseNonMagePeople = settings.UseNonMagePeople;
  // With the switch off a negative count passes the check above, so it is replaced by 0 here.
  candidate.NonMagePeople = settings.UseNonMagePeople ? settings.NonMagePeople : 0;
  return candidate;
}

// The strict test on power is what rejects an all-zero evaluation, since 0 houses and 0 mages
// pass.
bool IsSoundMix(const Evaluation& evaluation) {
  return evaluation.Houses >= 0 && evaluation.Mages >= 0 && evaluation.Power > 0;
}

RunOutcome MixOutcome(const CandidateSettings& settings, const BuildingMix& mix,
                      const Evaluation& evaluation) {
  RunOutcome outcome;
  outcome.Acres = settings.Acres;
  outcome.EvaluationsDone = 1;
  // An unsound mix still reports its acres and one evaluation; only the result stays as
  // constructed.
  if (!IsSoundMix(evaluation)) return outcome;
  RecordBestMix(outcome.Result, 0,
                {mix, evaluation.Power, evaluation.Mages, evaluation.ScientistsNeeded,
                 evaluation.Houses, settings.FixedBuildings});
  return outcome;
}

RunOutcome MixOutcome(const OptimiserSettings& settings, const BuildingMix& mix) {
  const CandidateSettings candidate = CandidateSettingsOf(settings);
  CandidateEvaluator evaluator(ScientistsCountMethod::Fast);
  // An evaluation the model leaves undefined is no sound mix, as zeros are
  // none.
  return MixOutcome(candidate, mix, evaluator.Evaluate(candidate, mix).value_or(Evaluation{}));
}

// The values fill BuildingMix by position, so their order must stay that of its fields.
BuildingMix MixOf(const RunOutcome& outcome) {
  return {outcome.LeyLines(), outcome.Universities(), outcome.Libraries()};
}

}  // namespace quorvel
