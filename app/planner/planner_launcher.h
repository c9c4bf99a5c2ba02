#pragma once
// The way to the growth planner "Plán růstu" from the window it belongs to:
// F2 anywhere in that window, and its context menu, whose one entry opens the
// planner. Closing that window closes the planner and stops its plan.
// Nothing of the owning window's layout, controls or handlers changes: the
// planner knows it only as a widget and a source of settings.

#include <QObject>
#include <QPointer>

#include "planner_window.h"

class QAction;
class QMenu;
class QWidget;

class GrowthPlannerLauncher : public QObject {
  Q_OBJECT

 public:
  // `owner` is the window the planner belongs to; a right click on
  // `menuArea` (the owner's background and captions) shows the menu; the
  // planner takes its settings from `settingsNow`.
  GrowthPlannerLauncher(QWidget& owner, QWidget& menuArea,
                        PlannerWindow::SettingsSource settingsNow);

  // Opens the planner, or brings the open one to the front.
  void Open();

  // The planner once opened; it lives as long as the owner.
  PlannerWindow* Planner() const { return planner_; }

  // "Plán růstu…" with its shortcut F2.
  QAction* OpenAction() const { return openAction_; }

  // The context menu as the owner shows it, made on its first showing.
  QMenu* ContextMenu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& where);

  QWidget& owner_;
  QWidget& menuArea_;
  PlannerWindow::SettingsSource settingsNow_;
  QAction* openAction_;
  QMenu* menu_ = nullptr;
  QPointer<PlannerWindow> planner_;
};

// The launcher given to the owner, if any.
GrowthPlannerLauncher* GrowthPlannerLauncherOf(const QWidget& owner);
