#pragma once
// How the user's locale groups the digits of the whole numbers a player
// reads (the growth planner's table, what to build next): the separator
// between groups and the sizes of the groups from the right, as the locale's
// numbers category gives them ("3 000 000" in Czech, "3000000" in a locale
// that does not group). Read at start and again whenever the system announces
// new regional settings, as the decimal separator is. Plain C++.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DigitGrouping {
  std::string Separator;   // UTF-8; empty: digits are not grouped
  std::vector<int> Sizes;  // from the right
  bool RepeatLast = true;  // the last size goes on for every further group

  friend bool operator==(const DigitGrouping&, const DigitGrouping&) = default;
};

// The grouping the user's locale gives numbers now (on Linux the
// environment's LC_ALL, LC_NUMERIC or LANG, in that order; on Windows the
// user's regional settings): none when the locale groups no digits or the
// system does not have the locale named.
DigitGrouping LocaleDigitGrouping();

// The grouping as last read; none until the first read.
const DigitGrouping& CurrentDigitGrouping();

// Reads the grouping again from the user's locale.
void RefreshDigitGrouping();

// A whole number written in plain decimal (a sign, then digits) with its
// digits grouped; a text that is no such number comes back unchanged.
std::string GroupDigits(std::string_view number, const DigitGrouping& grouping);

}  // namespace platform
