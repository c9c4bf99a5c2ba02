#pragma once
// A run's figures and what to build next as JSON, as the command line's
// --json prints them and the web page's module answers them: one writer for
// both, so that a script reading either reads the same keys in the same
// order.

#include <nlohmann/json.hpp>

#include "optimiser/build_difference.h"
#include "optimiser/result_rows.h"

namespace quorvel {

// The figures with the keys of the CSV, then "found": false for a run that
// found no mix.
nlohmann::ordered_json ResultJson(const ResultRow& row);

// What to build more to grow, "ley_lines" ... "labs" and "power", signed;
// null when either end found no mix: a difference taken from the zeros of no
// result would pass for advice.
nlohmann::ordered_json BuildJson(const GrowthStep& step);

// {"from": {...}, "to": {...}, "build": {...}}.
nlohmann::ordered_json GrowthStepJson(const GrowthStep& step);

}  // namespace quorvel
