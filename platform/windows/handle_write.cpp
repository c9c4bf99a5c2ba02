#include "platform/windows/handle_write.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/windows/system_error.h"

namespace platform::windows {

int ErrnoOfLastError() { return ErrnoOfWindowsError(::GetLastError()); }

int WriteAllToHandle(void* handle, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile counts in a DWORD: a gigabyte a call at most.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), piece, &written, nullptr)) return ErrnoOfLastError();
    if (written == 0) return EIO;
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace platform::windows
