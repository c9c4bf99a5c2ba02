#pragma once
// Windows tells a failure by its own error codes (GetLastError); the rest of
// the program, and the words it says them in (the command line's line on
// stderr, the window's Czech reasons), know them by errno. The translation,
// shared by the whole-file save and the command line's output, so that a
// full disk, a missing folder or a closed pipe is the same failure on both
// systems.

namespace platform::windows {

// The errno for a Windows error code: ENOSPC for a full disk, ENOENT for a
// missing file or folder, EPIPE for a pipe whose reader has gone, EBADF for a
// handle that is not open, EACCES for a refusal, and so on; EIO for a code
// that has no closer errno, never 0.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace platform::windows
