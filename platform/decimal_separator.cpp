#include "decimal_separator.h"

#include <locale>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

std::string UserLocaleSeparator() {
  try {
    const std::locale user("");
    const char point = std::use_facet<std::numpunct<char>>(user).decimal_point();
    if (point != '\0') return std::string(1, point);
  } catch (const std::runtime_error&) {
    // The environment names a locale this system does not have: the program
    // still runs, with the separator a locale without one would give.
  }
  return ".";
}

DecimalSeparatorSource gSource;
std::string gSeparator = ".";

}  // namespace

const std::string& DecimalSeparator() { return gSeparator; }

void RefreshDecimalSeparator() {
  std::string separator = gSource ? gSource() : UserLocaleSeparator();
  gSeparator = separator.empty() ? std::string(".") : std::move(separator);
}

DecimalSeparatorSource SetDecimalSeparatorSource(DecimalSeparatorSource source) {
  return std::exchange(gSource, std::move(source));
}

}  // namespace platform
