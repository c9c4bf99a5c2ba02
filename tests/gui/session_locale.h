#pragma once
// A test that switches the session's locale the way a player's desktop does:
// the environment changes and the application hears of it. The locale the
// test started with comes back, announced, when the test ends.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <optional>

#include "locale_environment.h"

namespace quorvel::testing_support {

class SessionLocaleTest : public testing::Test {
 protected:
  void TearDown() override {
    variables_.reset();
    AnnounceLocaleChange();
  }

  // The session's locale becomes the one named, and the system says so.
  void SwitchTo(const char* locale) {
    variables_.reset();
    variables_.emplace(LocaleVariables::Assignments{{"LC_ALL", locale}});
    AnnounceLocaleChange();
  }

  static void AnnounceLocaleChange() {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }

 private:
  std::optional<LocaleVariables> variables_;
};

}  // namespace quorvel::testing_support
