#pragma once
// The way to the comparison "Srovnání" from the window it belongs to: F3
// anywhere in that window, and the second entry of its context menu, after
// the planner's. Closing that window closes the comparison and stops its
// runs. The comparison knows that window only as a widget and a source of
// settings.

#include "app/companion/companion_launcher.h"
#include "app/companion/settings_source.h"
#include "comparison_window.h"

class QWidget;

// Gives `owner` its way to the comparison, which belongs to it: a right
// click on `menuArea` (the owner's background and captions) shows the menu;
// the comparison takes its settings from `settingsNow`. The owner owns the
// launcher.
CompanionLauncherOf<ComparisonWindow>& LaunchComparisonFrom(QWidget& owner, QWidget& menuArea,
                                                            SettingsSource settingsNow);
