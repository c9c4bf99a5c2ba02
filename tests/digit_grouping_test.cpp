// The grouping of digits the player's locale gives whole numbers: Czech
// writes three million as "3 000 000" (with a narrow no-break space), a
// locale without grouping as "3000000", and a locale of other group sizes
// as its sizes say.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "locale_environment.h"
#include "platform/digit_grouping.h"
#include "row_names.h"

namespace {

using platform::DigitGrouping;
using quorvel::testing_support::CzechLocaleMissing;
using quorvel::testing_support::kCzechLocale;
using quorvel::testing_support::LocaleVariables;

const DigitGrouping kNone{};
// The values are the separator, the group sizes counted from the right, and whether the last size
// repeats for the digits that remain.
const DigitGrouping kThousands{" ", {3}, true};
const DigitGrouping kIndian{",", {3, 2}, true};
// Without repetition the digits left of the first group stay together.
const DigitGrouping kOnlyTheFirst{".", {3}, false};

struct GroupingRow {
  const char* name;
  const char* number;
  DigitGrouping grouping;
  const char* grouped;
};

QUORVEL_PRINT_ROWS_BY_NAME(GroupingRow)

class GroupDigits : public testing::TestWithParam<GroupingRow> {};

TEST_P(GroupDigits, WritesTheNumberWithItsGroups) {
  EXPECT_EQ(platform::GroupDigits(GetParam().number, GetParam().grouping), GetParam().grouped);
}

// A leading sign is set aside before grouping, and text that is not a whole number comes back as
// it was. With sizes 3 and 2, 12345678 is cut from the right into 678, 45, 23 and 1; without
// repetition only 678 is cut off.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GroupDigits,
    testing::Values(GroupingRow{"NoGrouping", "3000000", kNone, "3000000"},
                    GroupingRow{"ThreeMillion", "3000000", kThousands, "3 000 000"},
                    GroupingRow{"ThreeDigitsStayWhole", "500", kThousands, "500"},
                    GroupingRow{"FourDigits", "2622", kThousands, "2 622"},
                    GroupingRow{"SixDigits", "500000", kThousands, "500 000"},
                    GroupingRow{"Zero", "0", kThousands, "0"},
                    GroupingRow{"PlusSignKept", "+376708", kThousands, "+376 708"},
                    GroupingRow{"MinusSignKept", "-2622", kThousands, "-2 622"},
                    GroupingRow{"SignAloneUnchanged", "-", kThousands, "-"},
                    GroupingRow{"NoNumberUnchanged", "–", kThousands, "–"},
                    GroupingRow{"RatioUnchanged", "37.525", kThousands, "37.525"},
                    GroupingRow{"GroupsOfThreeThenTwo", "12345678", kIndian, "1,23,45,678"},
                    GroupingRow{"OnlyTheFirstGroup", "12345678", kOnlyTheFirst, "12345.678"}),
    testing_support::NamedAfterRow());

class LocaleGrouping : public testing::Test {
 protected:
  // Runs after the locals of the test body are destroyed, so the grouping read under a test's
  // LocaleVariables does not stay in place for the next test.
  void TearDown() override { platform::RefreshDigitGrouping(); }
};

TEST_F(LocaleGrouping, CzechGroupsThousandsWithANarrowNoBreakSpace) {
  // The helper returns a text that is empty when the locale is there. ASSERT ends the test here,
  // so a missing locale is reported as such and not as a wrong separator.
  ASSERT_EQ(CzechLocaleMissing(), "");
  const LocaleVariables czech(LocaleVariables::Assignments{{"LC_ALL", kCzechLocale}});
  // Must come after the variables are set, since CurrentDigitGrouping is expected to reflect the
  // locale at the last refresh.
  platform::RefreshDigitGrouping();
  EXPECT_EQ(platform::GroupDigits("3000000", platform::CurrentDigitGrouping()),
            "3\u202F000\u202F000");
}

TEST_F(LocaleGrouping, CUtf8GroupsNothing) {
  const LocaleVariables plain(LocaleVariables::Assignments{{"LC_ALL", "C.UTF-8"}});
  platform::RefreshDigitGrouping();
  EXPECT_EQ(platform::CurrentDigitGrouping(), kNone);
  EXPECT_EQ(platform::GroupDigits("3000000", platform::CurrentDigitGrouping()), "3000000");
}

TEST_F(LocaleGrouping, ALocaleTheSystemLacksGroupsNothing) {
  const LocaleVariables missing(LocaleVariables::Assignments{{"LC_ALL", "xx_NOWHERE.UTF-8"}});
  // Asks the locale directly, so no refresh is needed first.
  EXPECT_EQ(platform::LocaleDigitGrouping(), kNone);
}

}  // namespace
