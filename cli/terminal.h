#pragma once
// Whether a sweep's progress line may go to standard error.

namespace quorvel::cli {

// True when standard error is a terminal and the rows do not go to that same
// terminal: there the progress line would land between the rows, and the
// rows coming in are progress enough. On Windows a terminal is a console,
// and a process has one at most, so two console descriptors share it.
bool ProgressBelongsOnStderr(int stdoutDescriptor, int stderrDescriptor);

}  // namespace quorvel::cli
