/*
 * Flattens a run's outcome into one table row.
 */
#include "result_row.h"

namespace quorvel {

ResultRow RowOf(const RunOutcome& outcome) {
  const OptimiserResult& r = outcome.Result;
  // Land, level, evaluations and the three counts read through methods come from the outcome
  // itself, the rest from its Result. Designated initialisers must keep ResultRow's declaration
  // order.
  return {.Acres = outcome.Acres,
          .Power = r.BestPower,
          .Mages = r.BestMages,
          .Scientists = r.BestScientists,
          .LeyLines = outcome.LeyLines(),
          .Universities = outcome.Universities(),
          .Libraries = outcome.Libraries(),
          .Houses = r.BestHouses,
          .Towers = r.BestTowers,
          .Labs = r.BestLabs,
          .FixedBuildings = r.BestFixedBuildings,
          .Level = outcome.Level,
          .Evaluations = outcome.EvaluationsDone};
}

}  // namespace quorvel
