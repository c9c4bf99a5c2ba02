#pragma once
// The progress of runs on a thread of their own (job/rows_thread.h), as the
// windows beside the main window show it: how often they look, and what
// their progress bar says besides the percent once the runs ended early.

#include <QString>
#include <optional>

#include "job/rows_thread.h"

// Rows and progress reach the window this often: the progress bar moves
// twenty times a second, and the runs never wait for the window.
inline constexpr int kDeliveryMilliseconds = 50;

// The progress bar's format for runs that ended so ("Zrušeno ( 40 % )",
// "Nepovedlo se ( 40 % )"), or that run or ran to their end ("40 %").
QString ProgressFormat(std::optional<quorvel::JobState> end);
