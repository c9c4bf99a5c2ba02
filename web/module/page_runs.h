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
// {"csv": "..."} for the land `acres` with the other settings as given.
std::string PlanRowJson(const PageSettings& page, std::int32_t acres);

}  // namespace quorvel::web
