#pragma once
// One run per land size, on every core, printed in order of size.

#include <ostream>

#include "command_line.h"

namespace quorvel::cli {

// Writes a CSV header and one row per size (or one JSON object per line).
// With showProgress, a progress line on stderr is rewritten as sizes finish.
void RunSweep(const CliOptions& options, std::ostream& out, bool showProgress);

}  // namespace quorvel::cli
