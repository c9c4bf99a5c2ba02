#pragma once
// The page's questions to the optimiser, each answered as JSON text: a run
// as the command line's --json object plus what the result panel shows, a
// growth step as --grow-to's object, a planner row as --sweep's CSV line. A
// failure is answered as {"error": "..."} with the window's message, so that
// a worker always has something to hand back.

#include <cstdint>
#include <string>

#include "page_settings.h"

namespace quorvel::web {

std::string RunJson(const PageSettings& page);
std::string GrowToJson(const PageSettings& page, std::int32_t toAcres);
// {"csv": "..."}: the sweep's CSV lines (no header) for `count` lands from
// firstAcres on by `step`, with the other settings as given. A plan's worker
// asks for a block of lands at a time.
std::string PlanRowsJson(const PageSettings& page, std::int32_t firstAcres, std::int32_t step,
                         std::int32_t count);

}  // namespace quorvel::web
