#pragma once
// A run's result as one JSON object, as a single run, every row of a JSON
// sweep and both ends of a growth step print it. The result panel's text
// comes from vocabulary/result_text.h, a sweep's CSV rows from
// optimiser/result_rows.h: the window shares both.

#include <nlohmann/json.hpp>

#include "optimiser/optimiser_result.h"

namespace quorvel::cli {

// The figures with the keys of the CSV, then "found": false for a run that
// found no mix.
nlohmann::ordered_json ResultJson(const RunOutcome& outcome);

}  // namespace quorvel::cli
