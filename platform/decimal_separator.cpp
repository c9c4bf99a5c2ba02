/*
 * Caches one separator string that each refresh overwrites in place, so references handed out
 * earlier see the new value.
 */
#include "decimal_separator.h"

#include <utility>

namespace platform {
namespace {

DecimalSeparatorSource gSource;
std::string gSeparator = ".";

}  // namespace

const std::string& DecimalSeparator() { return gSeparator; }

void RefreshDecimalSeparator() {
  std::string separator = gSource ? gSource() : LocaleDecimalSeparator();
  // An empty answer becomes a full stop, so the cached separator is never empty.
  gSeparator = separator.empty() ? std::string(".") : std::move(separator);
}

DecimalSeparatorSource SetDecimalSeparatorSource(DecimalSeparatorSource source) {
  return std::exchange(gSource, std::move(source));
}

}  // namespace platform
