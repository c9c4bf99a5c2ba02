#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <stdexcept>
#include <streambuf>

#include "cli/output.h"
#include "cli/standard_streams.h"
#include "platform/windows/utf16.h"

namespace quorvel::cli {
namespace {

// Standard error through DescriptorOutput, a line (or what a flush asks
// for, the sweep's progress) in one write: std::cerr would write through
// the C library's text mode, "\r\n" for every "\n", and in the console's
// own code page, which has no room for most of the Czech letters.
class StandardErrorBuffer final : public std::streambuf {
 public:
  StandardErrorBuffer() : out_(kStandardError) {}
  ~StandardErrorBuffer() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_ += traits_type::to_char_type(c);
    if (c == '\n') sync();
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.find('\n') != std::string::npos) sync();
    return count;
  }

  // A failed write to standard error has nowhere left to be told: the exit
  // code already says what went wrong.
  int sync() override {
    const bool written = out_.Write(pending_);
    pending_.clear();
    return written ? 0 : -1;
  }

 private:
  DescriptorOutput out_;
  std::string pending_;
};

}  // namespace

std::vector<std::string> ProcessArguments(int /*argc*/, char* /*argv*/[]) {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (words == nullptr) throw std::runtime_error("Windows could not split the command line");
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  try {
    for (int i = 0; i < count; ++i) arguments.push_back(platform::windows::Utf8FromUtf16(words[i]));
  } catch (...) {
    ::LocalFree(words);
    throw;
  }
  ::LocalFree(words);
  return arguments;
}

std::ostream& StandardError() {
  static StandardErrorBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

}  // namespace quorvel::cli
