// How numbers are written follows the Windows user's regional settings: a
// decimal comma and groups of three with a no-break space for a Czech user.
// Run it as a Czech user (under wine: LC_ALL=cs_CZ.UTF-8, from which wine
// takes the user's locale); elsewhere it says so and fails, as a check that
// was not made must not pass.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/decimal_separator.h"
#include "platform/digit_grouping.h"

namespace {

std::wstring UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return {};
  return name;
}

TEST(WindowsUserLocale, CzechHasADecimalComma) {
  ASSERT_EQ(UserLocaleName(), L"cs-CZ") << "run as a Czech user: LC_ALL=cs_CZ.UTF-8 under wine";
  EXPECT_EQ(platform::LocaleDecimalSeparator(), ",");
}

TEST(WindowsUserLocale, CzechGroupsThousandsWithANoBreakSpace) {
  ASSERT_EQ(UserLocaleName(), L"cs-CZ") << "run as a Czech user: LC_ALL=cs_CZ.UTF-8 under wine";
  const platform::DigitGrouping grouping = platform::LocaleDigitGrouping();
  EXPECT_EQ(platform::GroupDigits("3000000", grouping), "3\u00A0000\u00A0000");
  EXPECT_EQ(platform::GroupDigits("-2622", grouping), "-2\u00A0622");
}

}  // namespace
