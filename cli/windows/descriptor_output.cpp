#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "cli/output.h"
#include "platform/windows/handle_write.h"
#include "platform/windows/utf16.h"

namespace quorvel::cli {
namespace {

// What _get_osfhandle gives for a descriptor with no handle behind it: -1,
// or -2 for a standard stream the process was started without.
bool IsOpen(HANDLE handle) {
  const auto value = reinterpret_cast<std::intptr_t>(handle);
  return handle != nullptr && value != -1 && value != -2;
}

// The C runtime hands a descriptor's Windows handle over as an integer.
HANDLE HandleOf(int descriptor) {
  const std::intptr_t handle = ::_get_osfhandle(descriptor);
  return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr)
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

// A console takes at most some thousands of characters a call; a piece ends
// before a surrogate pair's second half, never inside the pair.
int WriteConsoleText(HANDLE console, std::string_view bytes) {
  const std::wstring wide = platform::windows::Utf16FromUtf8(bytes);
  std::wstring_view text = wide;
  constexpr std::size_t kPiece = 8192;
  while (!text.empty()) {
    std::size_t length = std::min(text.size(), kPiece);
    if (length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) {
      --length;
    }
    DWORD written = 0;
    if (!::WriteConsoleW(console, text.data(), static_cast<DWORD>(length), &written, nullptr)) {
      return platform::windows::ErrnoOfLastError();
    }
    if (written == 0) return EIO;
    text.remove_prefix(written);
  }
  return 0;
}

}  // namespace

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
  if (!IsOpen(HandleOf(descriptor_))) error_ = EBADF;
}

bool DescriptorOutput::Write(std::string_view text) {
  if (error_ != 0 || text.empty()) return error_ == 0;
  const HANDLE handle = HandleOf(descriptor_);
  if (!IsOpen(handle)) {
    error_ = EBADF;
  } else {
    error_ = IsConsole(handle) ? WriteConsoleText(handle, text)
                               : platform::windows::WriteAllToHandle(handle, text);
  }
  return error_ == 0;
}

}  // namespace quorvel::cli
