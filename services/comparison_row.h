#pragma once
// One row of a comparison: a variant's settings, its run and its change of
// power against the player's own run. Made by the comparison's runs
// (comparison.h), or by a front end that makes its runs elsewhere (the web
// page's workers) from the two runs, without any thread of its own.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "optimiser/gub_settings.h"
#include "optimiser/optimiser_result.h"

namespace quorvel {

struct ComparisonRow {
  std::size_t Variant = 0;  // its place in the list of variants; 0 is the player's own
  GubSettings Settings;
  RunOutcome Outcome;  // exactly the single run RunOptimiser(ForRun(Settings))
  // Against the player's own run; none when either found no mix. The
  // player's own row has 0 and 0 when it found one.
  std::optional<std::int64_t> PowerChange;
  std::optional<std::int64_t> PercentTenths;  // power_change.h

  bool IsOwn() const { return Variant == 0; }
  bool Found() const { return Outcome.HasResult(); }
};

// The row of a variant's run, given the player's own run: what a front end
// that makes its runs elsewhere (the web page's workers) builds its rows with.
ComparisonRow MakeComparisonRow(std::size_t variant, const GubSettings& settings,
                                const RunOutcome& outcome, const RunOutcome& ownOutcome);

}  // namespace quorvel
