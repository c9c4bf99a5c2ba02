#pragma once
// The way to the growth planner "Plán růstu" from the window it belongs to:
// F2 anywhere in that window, and the first entry of its context menu.
// Closing that window closes the planner and stops its plan. The planner
// knows that window only as a widget and a source of settings.

#include "app/companion/companion_launcher.h"
#include "app/companion/settings_source.h"
#include "planner_window.h"

class QWidget;

// Gives `owner` its way to the planner, which belongs to it: a right click
// on `menuArea` (the owner's background and captions) shows the menu; the
// planner takes its settings from `settingsNow`. The owner owns the
// launcher.
CompanionLauncherOf<PlannerWindow>& LaunchGrowthPlannerFrom(QWidget& owner, QWidget& menuArea,
                                                            SettingsSource settingsNow);
