// The life of the runs of a window beside the main window on its own, as a
// window that is neither the planner nor the comparison would have it: a
// list of whole numbers for rows, shown in order, an end told once, a new
// start that finds the runs under way ended before the window empties its
// table, and a thread the system cannot give told as a failure.

#include "app/companion/companion_runs.h"

#include <gtest/gtest.h>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "polling.h"
#include "window_fixture.h"

namespace {

using quorvel::JobState;
using quorvel::OrderedRunsEnd;
using quorvel::RowsObserver;

// A list of the numbers 0..count-1, one a row; with `untilStopped`, the
// last row waits until the owner asks the runs to stop.
class NumbersThread final : public quorvel::RowsThread<int> {
 public:
  NumbersThread(int count, bool untilStopped) {
    Start("quorvel-numbers", count, [count, untilStopped](RowsObserver<int>& handOver) {
      for (int row = 0; row < count; ++row) {
        while (untilStopped && row == count - 1 && !handOver.StopRequested()) {
          std::this_thread::yield();
        }
        if (handOver.StopRequested()) return OrderedRunsEnd::Cancelled;
        handOver.OnRow(row);
        handOver.OnProgress(row + 1, count);
      }
      return OrderedRunsEnd::Finished;
    });
  }
};

// A window of the fewest controls its runs drive, and the rows it showed.
class NumbersWindow : public testing::Test {
 protected:
  NumbersWindow()
      : progress_(new QProgressBar(&window_)),
        cancel_(new QPushButton(&window_)),
        save_(new QPushButton(&window_)),
        runs_(window_, CompanionRuns::Controls{progress_, cancel_, {save_}},
              [this](const std::vector<int>& rows) {
                shown_.insert(shown_.end(), rows.begin(), rows.end());
              }) {}

  // Starts `count` rows; the window empties what it showed first.
  bool Start(int count, bool untilStopped = false) {
    return runs_.Start([this] { shown_.clear(); },
                       [count, untilStopped](const quorvel::OrderedRunsOptions&) {
                         return std::make_unique<NumbersThread>(count, untilStopped);
                       });
  }

  QWidget window_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QPushButton* save_;
  std::vector<int> shown_;
  CompanionRunsOf<int> runs_;
};

std::vector<int> Numbers(int count) {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers.push_back(i);
  return numbers;
}

TEST_F(NumbersWindow, ShowsEveryRowInOrderAndTellsItsEndOnce) {
  QSignalSpy ended(&runs_, &CompanionRuns::ended);
  ASSERT_TRUE(Start(500));
  EXPECT_TRUE(runs_.UnderWay());
  EXPECT_TRUE(cancel_->isEnabled());
  EXPECT_EQ(progress_->maximum(), 500);
  ASSERT_EVENTUALLY(!runs_.UnderWay());
  EXPECT_EQ(shown_, Numbers(500));
  EXPECT_EQ(runs_.LastEnd(), JobState::Finished);
  EXPECT_EQ(progress_->value(), 500);
  EXPECT_EQ(progress_->text(), QStringLiteral("100 %"));
  EXPECT_TRUE(save_->isEnabled());
  EXPECT_FALSE(cancel_->isEnabled());
  EXPECT_EQ(ended.count(), 1);
}

TEST_F(NumbersWindow, ANewStartFindsTheRunsUnderWayEndedBeforeTheWindowStartsAfresh) {
  ASSERT_TRUE(Start(3, true));
  ASSERT_EVENTUALLY(shown_.size() == 2u);
  bool endedBeforeAfresh = false;
  std::vector<int> shownBeforeAfresh;
  const bool started = runs_.Start(
      [&] {
        endedBeforeAfresh = !runs_.UnderWay() && runs_.LastEnd() == JobState::Cancelled;
        shownBeforeAfresh = shown_;
        shown_.clear();
      },
      [](const quorvel::OrderedRunsOptions&) { return std::make_unique<NumbersThread>(4, false); });
  ASSERT_TRUE(started);
  EXPECT_TRUE(endedBeforeAfresh);
  EXPECT_EQ(shownBeforeAfresh, Numbers(2));
  EXPECT_EQ(runs_.LastEnd(), std::nullopt);  // the new runs have not ended
  ASSERT_EVENTUALLY(!runs_.UnderWay());
  EXPECT_EQ(shown_, Numbers(4));  // none of the old runs' rows among them
}

TEST_F(NumbersWindow, AThreadTheSystemCannotGiveIsToldAsAFailure) {
  testing_support::ScriptedDialogs dialogs;
  QSignalSpy ended(&runs_, &CompanionRuns::ended);
  const std::system_error refusal(std::make_error_code(std::errc::resource_unavailable_try_again),
                                  "no thread");
  const bool started = runs_.Start(
      [] {},
      [&](const quorvel::OrderedRunsOptions&) -> std::unique_ptr<NumbersThread> { throw refusal; });
  EXPECT_FALSE(started);
  EXPECT_FALSE(runs_.UnderWay());
  EXPECT_EQ(runs_.LastEnd(), JobState::Failed);
  EXPECT_TRUE(progress_->text().startsWith(QStringLiteral("Nepovedlo se")))
      << progress_->text().toStdString();
  EXPECT_FALSE(cancel_->isEnabled());
  EXPECT_FALSE(save_->isEnabled());
  EXPECT_EQ(ended.count(), 0);  // nothing ran, nothing ended
  EXPECT_EVENTUALLY_EQ(
      dialogs.MessageTexts(),
      std::vector<QString>{QStringLiteral("Výpočet se nepovedl , zkus to znova . ( ") +
                           QString::fromUtf8(refusal.what()) + QStringLiteral(" )")});
}

TEST_F(NumbersWindow, ClosingTheWindowStopsTheRunsAndShowsTheirLastRows) {
  ASSERT_TRUE(Start(3, true));
  ASSERT_EVENTUALLY(shown_.size() == 2u);
  window_.close();
  EXPECT_FALSE(runs_.UnderWay());
  EXPECT_EQ(runs_.LastEnd(), JobState::Cancelled);
  EXPECT_EQ(shown_, Numbers(2));
  EXPECT_TRUE(progress_->text().startsWith(QStringLiteral("Zrušeno")));
}

}  // namespace
