/*
 * Builds a comparison row from a variant's run and the player's own.
 */
#include "comparison_row.h"

#include "power_change.h"

namespace quorvel {

ComparisonRow MakeComparisonRow(std::size_t variant, const GubSettings& settings,
                                const RunOutcome& outcome, const RunOutcome& ownOutcome) {
  const std::int32_t ownPower = ownOutcome.Result.BestPower;
  const std::optional<std::int64_t> change = PowerChange(ownPower, outcome.Result.BestPower);
  // The percentage is taken only from a change that exists, as an empty optional must not be
  // dereferenced; without a change both fields stay empty.
  return {.Variant = variant,
          .Settings = settings,
          .Outcome = outcome,
          .PowerChange = change,
          .PercentTenths = change ? PercentTenths(*change, ownPower) : std::nullopt};
}

}  // namespace quorvel
