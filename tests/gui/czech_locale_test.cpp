// The window under the real Czech locale: the ratio of a run is written with
// the locale's decimal comma, and a change of the session's locale while the
// window is open takes effect when the application hears of it.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <optional>
#include <string>

#include "locale_environment.h"
#include "platform/decimal_separator.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "session_locale.h"
#include "window_fixture.h"

namespace {

using quorvel::testing_support::CzechLocaleMissing;
using quorvel::testing_support::LocaleVariables;

constexpr const char* kCzech = quorvel::testing_support::kCzechLocale;
constexpr const char* kPlain = "C.UTF-8";

class RealLocale : public quorvel::testing_support::SessionLocaleTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(CzechLocaleMissing(), "");
    // The separator comes from the session's locale, as in the program.
    platform::SetDecimalSeparatorSource({});
  }

  // Runs the worked 10,000-acre gub with 150 lairs from the window and
  // returns the ratio it shows.
  static std::string RatioOfWorkedRun(TForm1& form) {
    form.SpinEdit1->SetValue(10000);
    form.SpinEdit2->SetValue(150);
    form.BitBtn1->click();
    EXPECT_EVENTUALLY(!form.Panel1->isHidden());
    EXPECT_EVENTUALLY(form.RunsUnderWay() == 0);
    return form.Label36->Caption().toStdString();
  }
};

TEST_F(RealLocale, ARunUnderCzechShowsTheRatioWithADecimalComma) {
  SwitchTo(kCzech);
  TForm1 form;
  EXPECT_EQ(RatioOfWorkedRun(form), "1:36,917 .");
}

TEST_F(RealLocale, ARunUnderCUtf8ShowsTheRatioWithAFullStop) {
  SwitchTo(kPlain);
  TForm1 form;
  EXPECT_EQ(RatioOfWorkedRun(form), "1:36.917 .");
}

TEST_F(RealLocale, TheSeparatorFollowsALocaleChangeWhileTheWindowIsOpen) {
  SwitchTo(kPlain);
  TForm1 form;
  EXPECT_EQ(platform::DecimalSeparator(), ".");
  EXPECT_EQ(RatioOfWorkedRun(form), "1:36.917 .");

  SwitchTo(kCzech);
  EXPECT_EQ(platform::DecimalSeparator(), ",");
  EXPECT_EQ(RatioOfWorkedRun(form), "1:36,917 .");

  SwitchTo(kPlain);
  EXPECT_EQ(platform::DecimalSeparator(), ".");
  EXPECT_EQ(RatioOfWorkedRun(form), "1:36.917 .");
}

// The separator is read when the system announces a change, not whenever the
// environment happens to differ: until then the window keeps the one it had.
TEST_F(RealLocale, ALocaleChangeNotYetAnnouncedLeavesTheSeparator) {
  SwitchTo(kPlain);
  TForm1 form;
  {
    const LocaleVariables unannounced(LocaleVariables::Assignments{{"LC_ALL", kCzech}});
    EXPECT_EQ(RatioOfWorkedRun(form), "1:36.917 .");
  }
}

}  // namespace
