#pragma once
// Writes a file whole or not at all: the bytes go to a new file beside the
// path, which takes the path's place only once complete and on the disk. A
// failure leaves the old file (or none) as it was, and tells which system
// error stopped it, so that the player can be told why in words of ours.
// Through a symbolic link the file it names is written, and the link stays.
//   POSIX: a file made with mkstemp, fsync'ed, then rename(2); a file
//   replaced keeps its permissions, a new one gets those the umask leaves.
//   Windows: a file made beside it, FlushFileBuffers, then MoveFileEx with
//   replace; the new file takes the folder's permissions, as every file
//   saved there does.

#include <string>
#include <string_view>

namespace platform {

// The path in UTF-8. 0 when written; otherwise the errno of the step that
// failed (a Windows error as its errno, platform/windows/system_error.h):
// ENOENT for a folder that does not exist, ENOTDIR for a file where a
// folder should be, EISDIR for a path that names a folder, EINVAL for one
// that names a device or a pipe.
int WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace platform
