#pragma once
// Whether a sweep's progress line may go to standard error.

namespace quorvel::cli {

// True when standard error is a terminal and the rows do not go to that same
// terminal: there the progress line would land between the rows, and the
// rows coming in are progress enough.
bool ProgressBelongsOnStderr(int stdoutDescriptor, int stderrDescriptor);

}  // namespace quorvel::cli
