// A run that fails for a reason other than "no result" reaches the player:
// the window leaves the run layout and says so, instead of leaving the gauge
// turning for ever or showing zeros as if they were a result.

#include <gtest/gtest.h>
#include <QPushButton>

#include "row_names.h"

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "optimiser/locked_optimiser_inputs.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

// A settings mirror whose land cannot be read.
class FailingSettings : public quorvel::LockedOptimiserInputs {
 public:
  explicit FailingSettings(std::function<void()> fail) : fail_(std::move(fail)) {}
  // Throws from inside the run, at the moment it asks for the land; other reads get the base
  // class's answer, so the failure comes by the path a real one would take.
  quorvel::OptimiserSettings Current(quorvel::SettingRead read) const override {
    if (read == quorvel::SettingRead::Acres) fail_();
    return LockedOptimiserInputs::Current(read);
  }

 private:
  std::function<void()> fail_;
};

struct FailureRow {
  const char* name;
  // Must throw: if it returned, Current() would go on to the base class and the run would succeed.
  std::function<void()> fail;
  const char* reasonShown;
};

QUORVEL_PRINT_ROWS_BY_NAME(FailureRow)

class RunFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(RunFailure, LeavesTheRunLayoutAndTellsThePlayerWhy) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  form.UseRunSettings(std::make_shared<FailingSettings>(GetParam().fail));
  form.BitBtn1->click();
  // The message is the sign that the failure has reached the window, so the panels are checked
  // after it.
  ASSERT_EVENTUALLY(dialogs.messages.size() == 1);
  EXPECT_TRUE(form.Panel2->isHidden());
  EXPECT_FALSE(form.Panel1->isHidden());
  EXPECT_TRUE(form.Panel3->isHidden());
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Výpočet se nepovedl")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromUtf8(GetParam().reasonShown)))
      << dialogs.messages[0].text.toStdString();
  // A failed run must be counted out just like one that ended well.
  EXPECT_EVENTUALLY(form.RunsUnderWay() == 0);
}

// The first two rows expect the exception's own what() text. A thrown int has none, so the window
// must fall back on a general wording.
INSTANTIATE_TEST_SUITE_P(
    Injected, RunFailure,
    testing::Values(FailureRow{"OutOfMemory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
                    FailureRow{"BrokenInvariant",
                               [] { throw std::logic_error("settings read out of order"); },
                               "settings read out of order"},
                    FailureRow{"ErrorOfAnUnknownKind", [] { throw 42; }, "unknown kind"}),
    testing_support::NamedAfterRow());

TEST(RunFailureThenRun, TheNextRunShowsItsResultAsUsual) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  form.SpinEdit1->SetValue(10000);
  form.SpinEdit2->SetValue(150);
  form.UseRunSettings(std::make_shared<FailingSettings>([] { throw std::bad_alloc(); }));
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(dialogs.messages.size() == 1);

  // This object is created after the spin edits were set, yet 369175 is the power for 10000 acres
  // and 150 lairs: UseRunSettings has to bring it up to the window's present values.
  form.UseRunSettings(std::make_shared<quorvel::LockedOptimiserInputs>());
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(form.Label1->Caption() == QStringLiteral("369175 ."));
  // Still the one message of the failed run; the good run adds none.
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EVENTUALLY(form.RunsUnderWay() == 0);
}

}  // namespace
