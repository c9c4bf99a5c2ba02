#pragma once
// The model's figures of one mix of buildings the player names, rather than
// one a search found: the houses, people, scientists, mages, power, towers
// and labs that the evaluation of one candidate gives the mix on a land,
// with the dragon lairs as the acres taken before it. The figures are held
// as a run's outcome at level 0 after one evaluation, so that every writer
// of a run's figures (the result panel, JSON, CSV, the planner's table)
// writes a mix as well; the writers of mixes leave the level and the count
// of evaluations out (formats/mix_rows.h).

#include <cstdint>

#include "optimiser/candidate_evaluator.h"
#include "optimiser/evaluation_model.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"

namespace quorvel {

// The settings one evaluation reads, as a run reads them before its first
// candidate: the research demand of the land, the coefficients widened, the
// non-mage people where the switch is on. Throws std::invalid_argument for
// settings that describe no gub a mix can stand on (preset buildings, which
// take the mix's place; negative lairs or non-mage people).
CandidateSettings CandidateSettingsOf(const OptimiserSettings& settings);

// Whether the figures are a mix a gub can have: houses and mages not below
// zero, and a power above it. The searches record no other mix.
bool IsSoundMix(const Evaluation& evaluation);

// The mix on settings.Acres. A mix whose arithmetic the model leaves
// undefined, or that is not sound, gives the zeros of "no result", as a run
// that finds no mix does.
RunOutcome MixOutcome(const OptimiserSettings& settings, const BuildingMix& mix);

// The same from an evaluation already made (sound or not) of the mix.
RunOutcome MixOutcome(const CandidateSettings& settings, const BuildingMix& mix,
                      const Evaluation& evaluation);

// The mix of an outcome's last level.
BuildingMix MixOf(const RunOutcome& outcome);

}  // namespace quorvel
