/*
 * Copies one candidate into the result as its best mix, with towers and labs derived from its
 * mages and scientists; it compares nothing, so the caller decides what is best.
 */
#include "best_mix.h"

#include <stdexcept>
#include <string>

namespace quorvel {

void RecordBestMix(OptimiserResult& result, std::int32_t level, const RecordedCandidate& best) {
  // Checked before the first write, so a throw leaves the result unchanged.
  if (level < 0 || level >= kLevelEntries) {
    throw std::logic_error("a best mix recorded at level " + std::to_string(level) +
                           ", outside the per-level tables");
  }
  result.BestPower = best.Power;
  result.BestMages = best.Mages;
  result.BestScientists = best.Scientists;
  result.BestLeyLines[level] = best.Mix.LeyLines;
  result.BestUniversities[level] = best.Mix.Universities;
  result.BestLibraries[level] = best.Mix.Libraries;
  result.BestHouses = best.Houses;
  result.BestTowers = TowersFormula(best.Mages);
  result.BestLabs = LabsFormula(best.Scientists);
  result.BestFixedBuildings = best.FixedBuildings;
}

}  // namespace quorvel
