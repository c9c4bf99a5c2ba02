#include "planner_launcher.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

#include "main_window.h"

GrowthPlannerLauncher::GrowthPlannerLauncher(TForm1& form) : QObject(&form), form_(form) {
  openAction_ = new QAction(QStringLiteral("Plán růstu…"), this);
  openAction_->setShortcut(QKeySequence(Qt::Key_F2));
  // Wherever the focus is in the main window, F2 opens the planner.
  openAction_->setShortcutContext(Qt::WindowShortcut);
  form.addAction(openAction_);
  connect(openAction_, &QAction::triggered, this, &GrowthPlannerLauncher::Open);

  // The controls sit on the client area: a right click on the window's
  // background or on a caption reaches it; the fields keep their own menus.
  QWidget* client = form.ClientArea();
  client->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(client, &QWidget::customContextMenuRequested, this,
          &GrowthPlannerLauncher::ShowContextMenu);

  form.installEventFilter(this);
}

void GrowthPlannerLauncher::ShowContextMenu(const QPoint& where) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(&form_);
    menu_->addAction(openAction_);
  }
  menu_->popup(form_.ClientArea()->mapToGlobal(where));
}

void GrowthPlannerLauncher::Open() {
  if (planner_ == nullptr) {
    planner_ = new PlannerWindow(&form_, [form = &form_] { return form->SettingsNow(); });
  }
  planner_->show();
  planner_->raise();
  planner_->activateWindow();
}

bool GrowthPlannerLauncher::eventFilter(QObject* watched, QEvent* event) {
  // The planner goes with the main window: its plan stops before the main
  // window's own runs do, and the program can end.
  if (watched == &form_ && event->type() == QEvent::Close && planner_ != nullptr) {
    planner_->close();
  }
  return QObject::eventFilter(watched, event);
}

void AttachGrowthPlanner(TForm1& form) { new GrowthPlannerLauncher(form); }

GrowthPlannerLauncher* GrowthPlannerLauncherOf(const TForm1& form) {
  return form.findChild<GrowthPlannerLauncher*>(QString(), Qt::FindDirectChildrenOnly);
}
