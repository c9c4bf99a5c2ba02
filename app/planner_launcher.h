#pragma once
// The main window's way to the growth planner "Plán růstu": F2 anywhere in
// the window, and its context menu, whose one entry opens the planner. The
// planner belongs to the main window: closing the main window closes the
// planner and stops its plan. Nothing of the main window's layout, controls
// or handlers changes.

#include <QObject>
#include <QPointer>

#include "planner_window.h"

class QAction;
class QMenu;
class TForm1;

class GrowthPlannerLauncher : public QObject {
  Q_OBJECT

 public:
  explicit GrowthPlannerLauncher(TForm1& form);

  // Opens the planner, or brings the open one to the front.
  void Open();

  // The planner once opened; it lives as long as the main window.
  PlannerWindow* Planner() const { return planner_; }

  // "Plán růstu…" with its shortcut F2.
  QAction* OpenAction() const { return openAction_; }

  // The context menu as the main window shows it, made on its first showing.
  QMenu* ContextMenu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& where);

  TForm1& form_;
  QAction* openAction_;
  QMenu* menu_ = nullptr;
  QPointer<PlannerWindow> planner_;
};

// Gives the main window F2 and its context menu; called once, from its
// constructor.
void AttachGrowthPlanner(TForm1& form);

// The launcher the window was given.
GrowthPlannerLauncher* GrowthPlannerLauncherOf(const TForm1& form);
