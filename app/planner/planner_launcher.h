#pragma once
// The way to the growth planner "Plán růstu" from the window it belongs to:
// F2 anywhere in that window, and the first entry of its context menu.
// Closing that window closes the planner and stops its plan. The planner
// knows that window only as a widget and a source of settings.

#include "app/companion/companion_launcher.h"
#include "planner_window.h"

class GrowthPlannerLauncher : public CompanionLauncher {
  Q_OBJECT

 public:
  // `owner` is the window the planner belongs to; a right click on
  // `menuArea` (the owner's background and captions) shows the menu; the
  // planner takes its settings from `settingsNow`.
  GrowthPlannerLauncher(QWidget& owner, QWidget& menuArea, SettingsSource settingsNow);

  // The planner once opened; it lives as long as the owner.
  PlannerWindow* Planner() const;
};

// The launcher given to the owner, if any.
GrowthPlannerLauncher* GrowthPlannerLauncherOf(const QWidget& owner);
