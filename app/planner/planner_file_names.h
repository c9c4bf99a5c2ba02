#pragma once
// The names the planner suggests for its saves: the file name with the
// land and the race of the plan's settings before its suffix, so that the
// saves of several gubs lie side by side without one taking another's
// place: "plan-rustu-50000-gin.csv".

#include <string>
#include <string_view>

#include "optimiser/gub_settings.h"

std::string SuggestedFileName(std::string_view fileName, const quorvel::GubSettings& settings);
