#pragma once
// The life of the runs of a window beside the main window, written once for
// every such window: it owns the thread the runs go on (job/rows_thread.h),
// starts it, asks it to stop ("Zrušit", a new "Spočítat", closing the
// window), looks for its rows and progress every kDeliveryMilliseconds, hands
// the rows to the window, and ends the runs however they end: the progress
// bar says how, a failure is told in a message, and the buttons follow,
// "Zrušit" enabled only while runs are under way and the saves only once
// runs ran to their end. A window keeps only what is its own: its fields,
// its table and chart, its saves.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "job/rows_thread.h"
#include "services/ordered_runs.h"

class QEvent;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// What every such window's runs have, whatever their rows: the typed part
// is CompanionRunsOf below.
class CompanionRuns : public QObject {
  Q_OBJECT

 public:
  // The window's controls that follow its runs.
  struct Controls {
    QProgressBar* Progress;
    QPushButton* Cancel;  // "Zrušit"
    // Enabled only for runs that ran to their end: a table or a chart cut
    // short would leave out rows that the command line's have.
    std::vector<QPushButton*> ForFinishedRuns;
  };

  bool UnderWay() const { return HasThread(); }
  // How the last runs ended; nothing before the first or while runs go on.
  std::optional<quorvel::JobState> LastEnd() const { return lastEnd_; }
  bool RanToTheEnd() const { return lastEnd_ == quorvel::JobState::Finished; }

  // Asks the runs to stop and returns at once; the next look finds them
  // ended, cancelled.
  void Cancel();
  // Stops the runs under way and waits for their thread; they count as
  // cancelled, and their last rows are shown.
  void Stop();

  // How the next runs go (threads, the run itself): how a test makes runs
  // last or fail on purpose.
  void UseOptions(quorvel::OrderedRunsOptions options) { options_ = std::move(options); }

 signals:
  // The runs have ended, however they ended, and every row has been shown.
  void ended();

 protected:
  // The window's controls are made; the runs stop when the window closes.
  CompanionRuns(QWidget& window, Controls controls);

  bool eventFilter(QObject* watched, QEvent* event) override;

  const quorvel::OrderedRunsOptions& Options() const { return options_; }

  // The steps of a start around the making of the thread: nothing ended and
  // the bar at 0 before it; after it, the runs failed to start for the
  // reason, or started with `total` rows to come.
  void BeforeStart();
  void FailedToStart(const std::string& reason);
  void Started(std::int64_t total);

  // What the runs handed over at a look, once the window has their rows.
  struct Look {
    std::int64_t Done = 0;
    quorvel::JobState State = quorvel::JobState::Running;
    std::string Failure;
  };

  // The thread, which only the typed part knows.
  virtual bool HasThread() const = 0;
  virtual void RequestStop() = 0;
  virtual void Join() = 0;
  // Takes what came since the last look and hands the rows to the window.
  virtual Look TakeRows() = 0;
  virtual void DropThread() = 0;

 private:
  void TakeDelivery();
  void End(const Look& last);
  void UpdateButtons(bool underWay);
  // Tells the player once the caller has returned.
  void ShowFailure(const std::string& reason);

  QWidget& window_;
  Controls controls_;
  quorvel::OrderedRunsOptions options_;
  std::optional<quorvel::JobState> lastEnd_;
  QTimer* deliveryTimer_;
};

// The runs of a window whose rows are `Row`s (a plan's figures, a
// comparison's rows).
template <class Row>
class CompanionRunsOf final : public CompanionRuns {
 public:
  using Thread = quorvel::RowsThread<Row>;
  // Makes the thread of the window's runs with the options given. Throws
  // std::system_error when the system has no thread to give.
  using ThreadMaker =
      std::function<std::unique_ptr<Thread>(const quorvel::OrderedRunsOptions& options)>;
  // Shows the rows that came since the last look (none, often), in the
  // list's order.
  using RowsShown = std::function<void(const std::vector<Row>& rows)>;

  CompanionRunsOf(QWidget& window, Controls controls, RowsShown showRows)
      : CompanionRuns(window, std::move(controls)), showRows_(std::move(showRows)) {}
  // A thread still under way stops and is waited for: no thread outlives
  // its window.
  ~CompanionRunsOf() override = default;

  // Stops the runs under way (they end cancelled, their last rows shown),
  // lets the window start afresh (`afresh` empties its table and chart), and
  // starts the runs `make` makes. False when the system had no thread to
  // give: the runs count as failed, and the player is told.
  bool Start(const std::function<void()>& afresh, const ThreadMaker& make) {
    Stop();
    afresh();
    BeforeStart();
    try {
      thread_ = make(Options());
    } catch (const std::system_error& failure) {
      FailedToStart(failure.what());
      return false;
    }
    Started(thread_->Total());
    return true;
  }

 private:
  bool HasThread() const override { return thread_ != nullptr; }
  void RequestStop() override { thread_->RequestStop(); }
  void Join() override { thread_->Join(); }
  void DropThread() override { thread_.reset(); }

  Look TakeRows() override {
    quorvel::RowsDelivery<Row> delivery = thread_->Take();
    showRows_(delivery.Rows);
    return {delivery.Done, delivery.State, std::move(delivery.Failure)};
  }

  RowsShown showRows_;
  std::unique_ptr<Thread> thread_;
};
