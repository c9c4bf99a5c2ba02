#pragma once
// The names the window's planner and the web page suggest for a plan's
// saves: the file name with the land and the race of the plan's settings
// before its suffix, so that the saves of several gubs lie side by side
// without one taking another's place: "plan-rustu-50000-gin.csv".

#include <string>
#include <string_view>

#include "optimiser/gub_settings.h"

namespace quorvel {

std::string SuggestedFileName(std::string_view fileName, const GubSettings& settings);

}  // namespace quorvel
