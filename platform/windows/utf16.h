#pragma once
// Windows speaks UTF-16 in its wide functions (paths, the command line, the
// console, the locale's texts); everything of ours is UTF-8. The two ways
// between them, for the Windows sources of the platform layer and of the
// command line.

#include <string>
#include <string_view>

namespace platform::windows {

// Text that is not valid in its encoding (an unpaired surrogate in a file
// name, a stray byte) comes across with U+FFFD in its place, as Windows
// itself converts; it is never dropped silently.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace platform::windows
