// The locale's decimal separator: read from the user's locale, kept until it
// is read again (the window reads it again when the system announces new
// regional settings), and a full stop when the locale gives none.

#include <gtest/gtest.h>

#include <string>

#include "locale_environment.h"
#include "platform/decimal_separator.h"
#include "row_names.h"

namespace {

using quorvel::testing_support::CzechLocaleMissing;
using quorvel::testing_support::kCzechLocale;
using quorvel::testing_support::LocaleVariables;

class DecimalSeparator : public testing::Test {
 protected:
  void TearDown() override {
    platform::SetDecimalSeparatorSource({});
    platform::RefreshDecimalSeparator();
  }
};

TEST_F(DecimalSeparator, IsReadAgainWhenTheLocaleChanges) {
  platform::SetDecimalSeparatorSource([] { return std::string(","); });
  platform::RefreshDecimalSeparator();
  EXPECT_EQ(platform::DecimalSeparator(), ",");
  platform::SetDecimalSeparatorSource([] { return std::string("."); });
  platform::RefreshDecimalSeparator();
  EXPECT_EQ(platform::DecimalSeparator(), ".");
}

TEST_F(DecimalSeparator, IsNotReadOnEveryUse) {
  platform::SetDecimalSeparatorSource([] { return std::string(","); });
  platform::RefreshDecimalSeparator();
  platform::SetDecimalSeparatorSource([] { return std::string("."); });
  EXPECT_EQ(platform::DecimalSeparator(), ",");
}

TEST_F(DecimalSeparator, IsAFullStopWhenTheLocaleGivesNone) {
  platform::SetDecimalSeparatorSource([] { return std::string(); });
  platform::RefreshDecimalSeparator();
  EXPECT_EQ(platform::DecimalSeparator(), ".");
}

TEST_F(DecimalSeparator, ComesFromTheUsersLocaleByDefault) {
  platform::RefreshDecimalSeparator();
  EXPECT_EQ(platform::DecimalSeparator().size(), 1u);
}

struct LocaleRow {
  const char* name;
  LocaleVariables::Assignments variables;
  const char* separator;
};

QUORVEL_PRINT_ROWS_BY_NAME(LocaleRow)

class LocaleDecimalSeparator : public testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleDecimalSeparator, FollowsTheNumbersOfTheUsersLocale) {
  ASSERT_EQ(CzechLocaleMissing(), "");
  const LocaleVariables locale(GetParam().variables);
  EXPECT_EQ(platform::LocaleDecimalSeparator(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleDecimalSeparator,
    testing::Values(LocaleRow{"Czech", {{"LC_ALL", kCzechLocale}}, ","},
                    LocaleRow{"Plain", {{"LC_ALL", "C.UTF-8"}}, "."},
                    LocaleRow{"CzechNumbersInAPlainSession",
                              {{"LANG", "C.UTF-8"}, {"LC_NUMERIC", kCzechLocale}},
                              ","},
                    // Only the numbers' category counts: a missing locale named
                    // for the rest of the session does not hide the comma.
                    LocaleRow{"CzechNumbersInAMissingSession",
                              {{"LANG", "xx_XX.UTF-8"}, {"LC_NUMERIC", kCzechLocale}},
                              ","},
                    LocaleRow{"MissingLocale", {{"LC_ALL", "xx_XX.UTF-8"}}, "."}),
    testing_support::NamedAfterRow());

}  // namespace
