#include "window_runs.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/hand_off_queue.h"

WindowRuns::WindowRuns() {
  // The wake-up is posted to the application, which outlives every window
  // and every run; it holds the queue weakly, so a wake-up that arrives
  // after its window has gone does nothing.
  auto self = std::make_shared<std::weak_ptr<platform::HandOffQueue>>();
  handOffs_ = std::make_shared<platform::HandOffQueue>([self] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [queue = *self] {
          if (const auto alive = queue.lock()) alive->ProcessPending();
        },
        Qt::QueuedConnection);
  });
  *self = handOffs_;  // before any run exists, so no thread reads it yet
}

WindowRuns::~WindowRuns() { StopAll(); }

std::shared_ptr<quorvel::tVlakno> WindowRuns::Start(
    std::shared_ptr<const quorvel::OptimiserInputs> settings, quorvel::JobHandOffs handOffs,
    quorvel::EvaluationMethod method) {
  ReleaseEnded();
  // Once the result or the failure is on the window, the run only has to
  // end: let go of it from the event loop, after the hand-off has returned.
  const auto releaseAfter = [this](auto show) {
    return [this, show](const auto& value) {
      show(value);
      ScheduleRelease(std::chrono::milliseconds(0));
    };
  };
  if (handOffs.ShowResult) handOffs.ShowResult = releaseAfter(handOffs.ShowResult);
  if (handOffs.ShowFailure) handOffs.ShowFailure = releaseAfter(handOffs.ShowFailure);

  auto run = std::make_shared<quorvel::tVlakno>(std::move(settings), std::move(handOffs),
                                                *handOffs_, method);
  run->Start();
  runs_.push_back(run);
  return run;
}

void WindowRuns::ReleaseEnded() {
  // A run that has handed everything over is no longer under way, whether or
  // not its thread has been given the processor yet to end: at the lowest
  // priority on a busy machine that can take seconds.
  const auto handedOver = std::stable_partition(runs_.begin(), runs_.end(),
                                                [](const auto& run) { return !run->HandedOver(); });
  std::move(handedOver, runs_.end(), std::back_inserter(ending_));
  runs_.erase(handedOver, runs_.end());

  std::erase_if(ending_, [](const std::shared_ptr<quorvel::tVlakno>& run) {
    if (!run->Finished()) return false;
    run->WaitFor();  // returns at once: the thread has finished
    return true;
  });
  // Look again soon rather than make the window wait for a thread.
  if (!ending_.empty()) ScheduleRelease(std::chrono::milliseconds(10));
}

void WindowRuns::ScheduleRelease(std::chrono::milliseconds delay) {
  // The application outlives the window; the weak queue tells whether this
  // object still exists when the timer fires.
  QTimer::singleShot(delay, QCoreApplication::instance(), [queue = std::weak_ptr(handOffs_), this] {
    if (queue.lock()) ReleaseEnded();
  });
}

void WindowRuns::StopAll() {
  // A run waiting in a hand-off gives up at once, the others stop before
  // their next candidate; none hands anything to a window that is going.
  handOffs_->Close();
  for (const auto& run : runs_) run->Terminate();
  runs_.clear();  // each run waits for its thread as it goes
  ending_.clear();
}
