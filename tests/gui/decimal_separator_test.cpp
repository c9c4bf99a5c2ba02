// The locale's decimal separator, read at start and again when the system
// announces new regional settings.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "platform/decimal_separator.h"

namespace {

class DecimalSeparator : public testing::Test {
 protected:
  // The source goes back first and the refresh follows. The other way round, the refresh would
  // read the test's source again and leave its separator to later tests.
  void TearDown() override {
    platform::SetDecimalSeparatorSource({});
    platform::RefreshDecimalSeparator();
  }

  // sendEvent delivers before it returns, so the tests can check at once and the event may live on
  // the stack.
  static void AnnounceLocaleChange() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
};

TEST_F(DecimalSeparator, IsReadAgainWhenTheLocaleChanges) {
  platform::SetDecimalSeparatorSource([] { return std::string(","); });
  AnnounceLocaleChange();
  EXPECT_EQ(platform::DecimalSeparator(), ",");
  platform::SetDecimalSeparatorSource([] { return std::string("."); });
  AnnounceLocaleChange();
  EXPECT_EQ(platform::DecimalSeparator(), ".");
}

// The second source is set but not announced, so the comma must remain.
TEST_F(DecimalSeparator, IsNotReadOnEveryUse) {
  platform::SetDecimalSeparatorSource([] { return std::string(","); });
  AnnounceLocaleChange();
  platform::SetDecimalSeparatorSource([] { return std::string("."); });
  EXPECT_EQ(platform::DecimalSeparator(), ",");
}

TEST_F(DecimalSeparator, IsAFullStopWhenTheLocaleGivesNone) {
  platform::SetDecimalSeparatorSource([] { return std::string(); });
  AnnounceLocaleChange();
  EXPECT_EQ(platform::DecimalSeparator(), ".");
}

// Only the length is checked, since the character depends on the machine's locale.
TEST_F(DecimalSeparator, ComesFromTheUsersLocaleByDefault) {
  platform::RefreshDecimalSeparator();
  EXPECT_EQ(platform::DecimalSeparator().size(), 1u);
}

}  // namespace
