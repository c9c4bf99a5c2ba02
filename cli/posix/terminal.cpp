#include "cli/terminal.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::cli {

// With both streams on terminals, progress is shown only if their device numbers differ, so it
// cannot mix with results on one screen; a failed fstat means no progress.
bool ProgressBelongsOnStderr(int stdoutDescriptor, int stderrDescriptor) {
  if (::isatty(stderrDescriptor) != 1) return false;
  if (::isatty(stdoutDescriptor) != 1) return true;
  struct stat out {
  }, err{};
  if (::fstat(stdoutDescriptor, &out) != 0 || ::fstat(stderrDescriptor, &err) != 0) return false;
  return out.st_rdev != err.st_rdev;
}

}  // namespace quorvel::cli
