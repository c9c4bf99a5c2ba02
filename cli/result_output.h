#pragma once
// A run's result as text: the result panel's lines with their Czech
// captions (vocabulary/result_text.h, which the window shares when it copies
// a result), or one JSON object. A sweep's CSV rows come from
// optimiser/result_rows.h, which the window's planner shares.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "optimiser/optimiser_result.h"
#include "optimiser/research_mode.h"
#include "optimiser/result_rows.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {

// The figures with the keys of the CSV, then "found": false for a run that
// found no mix.
nlohmann::ordered_json ResultJson(const RunOutcome& outcome);

}  // namespace quorvel::cli
