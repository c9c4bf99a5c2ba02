#include "companion_runs.h"

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "job_progress.h"
#include "platform/dialogs.h"
#include "vocabulary/run_failure.h"

CompanionRuns::CompanionRuns(QWidget& window, Controls controls)
    : window_(window), controls_(std::move(controls)) {
  deliveryTimer_ = new QTimer(this);
  deliveryTimer_->setInterval(kDeliveryMilliseconds);
  connect(deliveryTimer_, &QTimer::timeout, this, [this] { TakeDelivery(); });
  connect(controls_.Cancel, &QPushButton::clicked, this, &CompanionRuns::Cancel);
  // Closing the window (or the main window, which closes it) stops its runs
  // at once, before the window goes.
  window.installEventFilter(this);
  // Nothing under way, nothing ended: nothing to cancel or save.
  UpdateButtons(false);
}

bool CompanionRuns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Close) Stop();
  return QObject::eventFilter(watched, event);
}

void CompanionRuns::Cancel() {
  // The runs end within moments; the next look finds them ended.
  if (HasThread()) RequestStop();
}

void CompanionRuns::Stop() {
  if (!HasThread()) return;
  RequestStop();
  Join();
  TakeDelivery();  // the runs have ended: their last rows and their end
}

void CompanionRuns::BeforeStart() {
  lastEnd_.reset();
  controls_.Progress->setValue(0);
  controls_.Progress->setFormat(ProgressFormat(lastEnd_));
}

void CompanionRuns::FailedToStart(const std::string& reason) {
  lastEnd_ = quorvel::JobState::Failed;
  controls_.Progress->setFormat(ProgressFormat(lastEnd_));
  UpdateButtons(HasThread());
  ShowFailure(reason);
}

void CompanionRuns::Started(std::int64_t total) {
  controls_.Progress->setRange(0, static_cast<int>(total));
  deliveryTimer_->start();
  UpdateButtons(HasThread());
}

void CompanionRuns::TakeDelivery() {
  if (!HasThread()) return;
  const Look look = TakeRows();
  controls_.Progress->setValue(static_cast<int>(look.Done));
  if (look.State != quorvel::JobState::Running) End(look);
}

void CompanionRuns::End(const Look& last) {
  deliveryTimer_->stop();
  Join();  // the runs have handed over their end: the thread is ending
  DropThread();
  lastEnd_ = last.State;
  controls_.Progress->setFormat(ProgressFormat(lastEnd_));
  UpdateButtons(HasThread());
  if (last.State == quorvel::JobState::Failed) ShowFailure(last.Failure);
  emit ended();
}

void CompanionRuns::UpdateButtons(bool underWay) {
  controls_.Cancel->setEnabled(underWay);
  for (QPushButton* button : controls_.ForFinishedRuns) button->setEnabled(RanToTheEnd());
}

void CompanionRuns::ShowFailure(const std::string& reason) {
  platform::ShowMessageLater(&window_, QString::fromStdString(quorvel::RunFailureText(reason)));
}
