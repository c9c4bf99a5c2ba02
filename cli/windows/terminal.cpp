#include <io.h>
#include <windows.h>

#include "cli/terminal.h"

namespace quorvel::cli {
namespace {

bool IsConsole(int descriptor) {
  DWORD mode = 0;
  // The C runtime hands a descriptor's Windows handle over as an integer.
  const auto handle =
      reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));  // NOLINT(performance-no-int-to-ptr)
  return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

// A process has one console at most: when both descriptors are consoles,
// the rows and the progress line would share it.
bool ProgressBelongsOnStderr(int stdoutDescriptor, int stderrDescriptor) {
  return IsConsole(stderrDescriptor) && !IsConsole(stdoutDescriptor);
}

}  // namespace quorvel::cli
