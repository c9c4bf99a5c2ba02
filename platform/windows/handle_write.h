#pragma once
// Every byte of a text written to a Windows file or pipe handle, which takes
// what it can a call: shared by the whole-file save and the command line's
// output, so that both fail alike.

#include <string_view>

namespace platform::windows {

// The errno of the last Windows call that failed (ErrnoOfWindowsError of
// GetLastError).
int ErrnoOfLastError();

// Writes every byte to handle (a HANDLE); 0, or the errno of what failed: EIO
// for a write that takes nothing and names no reason.
int WriteAllToHandle(void* handle, std::string_view bytes);

}  // namespace platform::windows
