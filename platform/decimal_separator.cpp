#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <utility>

namespace platform {
namespace {

DecimalSeparatorSource gSource;
std::string gSeparator = ".";

}  // namespace

std::string LocaleDecimalSeparator() {
  // Only the numeric category: a locale named for another category that the
  // system lacks does not change how numbers are written.
  const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  // The environment names a locale this system does not have: the program
  // still runs, with the separator a locale without one would give.
  if (numbers == static_cast<locale_t>(nullptr)) return ".";
  const char* point = ::nl_langinfo_l(RADIXCHAR, numbers);
  std::string separator = point != nullptr && *point != '\0' ? point : ".";
  ::freelocale(numbers);
  return separator;
}

const std::string& DecimalSeparator() { return gSeparator; }

void RefreshDecimalSeparator() {
  std::string separator = gSource ? gSource() : LocaleDecimalSeparator();
  gSeparator = separator.empty() ? std::string(".") : std::move(separator);
}

DecimalSeparatorSource SetDecimalSeparatorSource(DecimalSeparatorSource source) {
  return std::exchange(gSource, std::move(source));
}

}  // namespace platform
