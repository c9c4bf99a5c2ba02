/*
 * Converts text between UTF-8 and UTF-16 by calling Windows twice each way: first without a
 * buffer, to learn the size, then into a string of exactly that size.
 */
#include "platform/windows/utf16.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace platform::windows {
namespace {

int Length(std::size_t size) {
  // The Windows calls take their lengths as int, and a size above 2,147,483,647 would change its
  // value in the cast.
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("a text too long for Windows to convert");
  }
  return static_cast<int>(size);
}

}  // namespace

std::wstring Utf16FromUtf8(std::string_view text) {
  // Windows refuses a length of 0, so empty text would otherwise end in the runtime_error below.
  if (text.empty()) return {};
  const int size = Length(text.size());
  const int wide = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (wide <= 0) throw std::runtime_error("a text Windows cannot read as UTF-8");
  std::wstring converted(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, converted.data(), wide);
  return converted;
}

std::string Utf8FromUtf16(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = Length(text.size());
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) throw std::runtime_error("a text Windows cannot write as UTF-8");
  std::string converted(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, converted.data(), bytes, nullptr, nullptr);
  return converted;
}

}  // namespace platform::windows
