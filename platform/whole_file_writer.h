#pragma once
// Writes a file whole or not at all: the bytes go to a new file beside the
// path, which takes the path's place only once complete and on the disk. A
// failure leaves the old file (or none) as it was, and tells which system
// error stopped it, so that the player can be told why in words of ours.
// Plain C++ on POSIX.

#include <string>
#include <string_view>

namespace platform {

// 0 when written; otherwise the errno of the step that failed: EISDIR for a
// path that names a folder, EINVAL for one that names a device or a pipe.
int WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace platform
