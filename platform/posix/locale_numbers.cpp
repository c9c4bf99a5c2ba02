// How the user's locale writes numbers, as the C library reads the locale
// from the environment (LC_ALL, LC_NUMERIC, LANG): the decimal separator
// (decimal_separator.h) and the grouping of digits (digit_grouping.h).

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <string>

#include "platform/decimal_separator.h"
#include "platform/digit_grouping.h"

namespace platform {
namespace {

// The sizes as the C library writes them: one byte per group from the right,
// CHAR_MAX (or any negative byte) for "no further grouping", the end of the
// text for "the last size repeats". The byte is read as signed, so that a
// machine whose char is unsigned (ARM64) reads the same sizes as x86.
void ReadSizes(const char* sizes, DigitGrouping& grouping) {
  for (const char* size = sizes; *size != '\0'; ++size) {
    if (*size == CHAR_MAX || static_cast<signed char>(*size) < 0) {
      grouping.RepeatLast = false;
      return;
    }
    grouping.Sizes.push_back(*size);
  }
}

// Only the numeric category: a locale named for another category that the
// system lacks does not change how numbers are written.
locale_t NumbersOfTheUsersLocale() {
  return ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
}

}  // namespace

std::string LocaleDecimalSeparator() {
  const locale_t numbers = NumbersOfTheUsersLocale();
  // The environment names a locale this system does not have: the program
  // still runs, with the separator a locale without one would give.
  if (numbers == static_cast<locale_t>(nullptr)) return ".";
  const char* point = ::nl_langinfo_l(RADIXCHAR, numbers);
  std::string separator = point != nullptr && *point != '\0' ? point : ".";
  ::freelocale(numbers);
  return separator;
}

DigitGrouping LocaleDigitGrouping() {
  DigitGrouping grouping;
  const locale_t numbers = NumbersOfTheUsersLocale();
  if (numbers == static_cast<locale_t>(nullptr)) return grouping;
  const char* separator = ::nl_langinfo_l(THOUSEP, numbers);
  const char* sizes = ::nl_langinfo_l(GROUPING, numbers);
  if (separator != nullptr && *separator != '\0' && sizes != nullptr) {
    grouping.Separator = separator;
    ReadSizes(sizes, grouping);
  }
  ::freelocale(numbers);
  if (grouping.Sizes.empty()) grouping.Separator.clear();
  return grouping;
}

}  // namespace platform
