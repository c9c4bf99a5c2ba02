#pragma once
// The JSON the command line prints, one object a line: a run, a growth step
// and a comparison's row. Each is written whole here, so that the command
// line only chooses which to print (its CSV: result_rows.h,
// comparison_rows.h).

#include <string>
#include <string_view>

#include <optional>

#include "optimiser/optimiser_result.h"
#include "services/build_difference.h"
#include "services/build_plan.h"
#include "services/comparison_row.h"
#include "services/own_gub.h"

namespace quorvel {

// The run's figures with the keys of the CSV, then "found": false for a run
// that found no mix.
std::string JsonLine(const RunOutcome& outcome);

// {"from": {...}, "to": {...}, "build": {...}}, the mixes as a single run's
// objects and "build" with what to build by the buildings' keys, then
// "power" (build_figures.h). "build" is null when either end found no mix: a
// difference taken from the zeros of no result would pass for advice.
std::string JsonLine(const GrowthStep& step);

// A comparison's row: "variant" (its label, empty for the player's own), a
// single run's keys with "found", then "power_change" and
// "power_change_percent", both null where the row or the player's own found
// no mix.
std::string ComparisonJsonLine(std::string_view label, const ComparisonRow& row);

// The player's own gub: {"own": mix, "best": mix, "share_percent": "97.3",
// "change": {...}}, and with a growth "kept": mix, "build": {...},
// "target_best": mix, "keeping_cost": n. A mix is a single run's object
// without "level" and "evaluations" (mix_rows.h); "change" and "build" are
// written as a growth step's "build". A share, a change, a build or a cost
// that there is none of (one of its mixes has no result) is null.
std::string OwnGubJsonLine(const OwnGubStanding& standing, const std::optional<KeptGrowth>& growth);

// A step of a build plan: its mix's object, "build" (null where there is
// none) and "keeping_cost".
std::string BuildPlanStepJsonLine(const BuildPlanStep& step);

}  // namespace quorvel
