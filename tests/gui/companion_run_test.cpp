// The runs of each window beside the main window as the player runs them,
// written once for all of them: the bar up to the number of rows, "Zrušit"
// and closing (the window or the main window) stopping them without leaving
// a thread, a new "Spočítat" replacing runs under way and taking the main
// window's settings as they are then, and a failed run told; the saves
// offered only for runs that ran to their end.

#include <gtest/gtest.h>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "companion_windows.h"
#include "platform/spin_edit.h"
#include "threads_named.h"
#include "window_fixture.h"

namespace {

using quorvel::JobState;
using testing_support::ThreadsNamed;

// Each test below is instantiated once per traits type, so it may use only what every type in
// companion::WindowsRunning offers. BuildPlanner hides some of Planner's statics with its own and
// inherits the rest, such as RunShort and FailingRuns.
template <class Traits>
class CompanionRun : public testing_support::MainWindowWithCompanions {
 protected:
  using Window = typename Traits::Window;

  // The base goes first: it attaches the companion windows and sets the land and the lairs, and
  // only then can Open find the window. For BuildPlanner, Open also types the gub's own buildings.
  void SetUp() override {
    MainWindowWithCompanions::SetUp();
    window_ = &Traits::Open(this->form_);
  }

  // True as soon as one save button is enabled, so expecting false requires all of them disabled:
  // two for the planner, one for the comparison.
  bool AnySaveEnabled() const {
    for (const auto& save : Traits::Saves()) {
      if ((window_->*save.button)->isEnabled()) return true;
    }
    return false;
  }

  // Set in SetUp from the reference Open returns; the fixture does not delete it.
  Window* window_ = nullptr;
};

TYPED_TEST_SUITE(CompanionRun, companion::WindowsRunning);

TYPED_TEST(CompanionRun, RunsToTheirEndFillTheBarAndOfferTheSaves) {
  auto& window = *this->window_;
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Finished);
  EXPECT_TRUE(window.Runs().RanToTheEnd());
  EXPECT_EQ(TypeParam::RowCount(window), TypeParam::kShortRows);
  // The bar counts rows, not percent: its maximum is 3 for the planner's short run and 2 for the
  // comparison's.
  EXPECT_EQ(window.Progress->maximum(), static_cast<int>(TypeParam::kShortRows));
  EXPECT_EQ(window.Progress->value(), static_cast<int>(TypeParam::kShortRows));
  EXPECT_EQ(window.Progress->text(), QStringLiteral("100 %"));
  for (const auto& save : TypeParam::Saves()) {
    EXPECT_TRUE((window.*save.button)->isEnabled()) << save.buttonCaption;
  }
  EXPECT_FALSE(window.CancelButton->isEnabled());
}

TYPED_TEST(CompanionRun, TellOnceWhenTheyEndHoweverTheyEnd) {
  auto& window = *this->window_;
  // The spy is connected before the first start, and its count runs on through the test: 1 after
  // the short run, 2 after the cancelled one.
  QSignalSpy ended(&window.Runs(), &CompanionRuns::ended);
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(ended.count(), 1);
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  EXPECT_EQ(ended.count(), 1);  // not while they run
  window.CancelButton->click();
  ASSERT_EVENTUALLY(!window.Runs().UnderWay());
  EXPECT_EQ(ended.count(), 2);
}

TYPED_TEST(CompanionRun, CancelStopsThemLeavesNoThreadAndOffersNothingToSave) {
  auto& window = *this->window_;
  testing_support::ScriptedSavePaths paths;
  QTemporaryDir folder;
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  EXPECT_GE(ThreadsNamed(TypeParam::kThreadName), TypeParam::kLeastThreads);
  EXPECT_TRUE(window.CancelButton->isEnabled());
  EXPECT_FALSE(this->AnySaveEnabled());

  window.CancelButton->click();
  ASSERT_EVENTUALLY(!window.Runs().UnderWay());
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Cancelled);
  // Fewer rows than the full run has, for example under 490001 for the planner, shows that Cancel
  // cut it short.
  EXPECT_LT(TypeParam::RowCount(window), TypeParam::kLongRows);
  EXPECT_EQ(ThreadsNamed(TypeParam::kThreadName), 0);
  EXPECT_TRUE(window.Progress->text().startsWith(QStringLiteral("Zrušeno")))
      << window.Progress->text().toStdString();
  EXPECT_FALSE(window.CancelButton->isEnabled());
  EXPECT_FALSE(this->AnySaveEnabled());

  // Even asked directly, runs cut short are not saved: no dialog, no file.
  for (const auto& save : TypeParam::Saves()) {
    // A path is ready for each save, so a save that wrongly went ahead would have somewhere to
    // write, and the checks on captions and folder would catch it.
    paths.Answer(folder.filePath(QStringLiteral("saved") + QString::fromUtf8(save.fileEnding)));
    (window.*save.save)();
  }
  EXPECT_TRUE(paths.captions.empty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TYPED_TEST(CompanionRun, ClosingTheWindowStopsThemAtOnce) {
  auto& window = *this->window_;
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  ASSERT_GE(ThreadsNamed(TypeParam::kThreadName), TypeParam::kLeastThreads);
  window.close();
  // Checked straight after close(), without polling: closing has to end the runs and their threads
  // before it returns.
  EXPECT_FALSE(window.Runs().UnderWay());
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Cancelled);
  EXPECT_EQ(ThreadsNamed(TypeParam::kThreadName), 0);
}

TYPED_TEST(CompanionRun, ClosingTheMainWindowStopsThem) {
  auto& window = *this->window_;
  this->form_.show();
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  this->form_.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Runs().UnderWay());
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Cancelled);
  EXPECT_EQ(ThreadsNamed(TypeParam::kThreadName), 0);
}

TYPED_TEST(CompanionRun, ANewRunReplacesTheOneUnderWay) {
  auto& window = *this->window_;
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  // Clears the options StartLong may have set. The comparison's long run installs slowed runs,
  // which the short run would otherwise use too.
  TypeParam::UseOptions(window, {});
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Finished);
  // A row left from the long run would show here: the planner's long run begins at 10000 acres,
  // its short one at 30000, and the row count must match exactly.
  TypeParam::ExpectTheShortRows(window);
  EXPECT_EQ(ThreadsNamed(TypeParam::kThreadName), 0);
}

TYPED_TEST(CompanionRun, TheSettingsAreTakenWhenSpocitatIsPressed) {
  auto& window = *this->window_;
  this->form_.SpinEdit2->setText("0");
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(TypeParam::FixedBuildingsOfTheFirstRow(window), 0);
  // The window stays open between the two runs, so a value read only when it opened, or kept from
  // the first run, would still give 0.
  this->form_.SpinEdit2->setText("300");
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(TypeParam::FixedBuildingsOfTheFirstRow(window), 300);
}

TYPED_TEST(CompanionRun, AFailedRunIsToldAndNothingIsOfferedToSave) {
  auto& window = *this->window_;
  testing_support::ScriptedDialogs dialogs;
  // In the planner the second of three sizes fails, 31000 acres, so a run that got part of the way
  // must still offer no save.
  TypeParam::UseOptions(window, TypeParam::FailingRuns());
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(window.Runs().LastEnd(), JobState::Failed);
  EXPECT_FALSE(this->AnySaveEnabled());
  EXPECT_FALSE(window.CancelButton->isEnabled());
  EXPECT_TRUE(window.Progress->text().startsWith(QStringLiteral("Nepovedlo se")))
      << window.Progress->text().toStdString();
  // Polled, since the message may come after the runs have ended. Comparing the whole list also
  // rules out a second message; the words in brackets are the thrown exception's own.
  EXPECT_EVENTUALLY_EQ(dialogs.MessageTexts(),
                       std::vector<QString>{QStringLiteral(
                           "Výpočet se nepovedl , zkus to znova . ( no memory left )")});
}

}  // namespace
