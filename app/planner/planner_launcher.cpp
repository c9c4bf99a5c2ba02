#include "planner_launcher.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <utility>

#include "vocabulary/planner_words.h"
#include "vocabulary_text.h"

GrowthPlannerLauncher::GrowthPlannerLauncher(QWidget& owner, QWidget& menuArea,
                                             PlannerWindow::SettingsSource settingsNow)
    : QObject(&owner), owner_(owner), menuArea_(menuArea), settingsNow_(std::move(settingsNow)) {
  openAction_ = new QAction(VocabularyText(quorvel::words::kPlannerOpen), this);
  openAction_->setShortcut(QKeySequence(Qt::Key_F2));
  // Wherever the focus is in the owning window, F2 opens the planner.
  openAction_->setShortcutContext(Qt::WindowShortcut);
  owner.addAction(openAction_);
  connect(openAction_, &QAction::triggered, this, &GrowthPlannerLauncher::Open);

  // A right click on the area's background or on a caption reaches it; the
  // fields keep their own menus.
  menuArea.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&menuArea, &QWidget::customContextMenuRequested, this,
          &GrowthPlannerLauncher::ShowContextMenu);

  owner.installEventFilter(this);
}

void GrowthPlannerLauncher::ShowContextMenu(const QPoint& where) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(&owner_);
    menu_->addAction(openAction_);
  }
  menu_->popup(menuArea_.mapToGlobal(where));
}

void GrowthPlannerLauncher::Open() {
  if (planner_ == nullptr) planner_ = new PlannerWindow(&owner_, settingsNow_);
  planner_->show();
  planner_->raise();
  planner_->activateWindow();
}

bool GrowthPlannerLauncher::eventFilter(QObject* watched, QEvent* event) {
  // The planner goes with its owner: its plan stops before the owner's own
  // runs do, and the program can end.
  if (watched == &owner_ && event->type() == QEvent::Close && planner_ != nullptr) {
    planner_->close();
  }
  return QObject::eventFilter(watched, event);
}

GrowthPlannerLauncher* GrowthPlannerLauncherOf(const QWidget& owner) {
  return owner.findChild<GrowthPlannerLauncher*>(QString(), Qt::FindDirectChildrenOnly);
}
