#pragma once
// The way to the comparison "Srovnání" from the window it belongs to: F3
// anywhere in that window, and the second entry of its context menu, after
// the planner's. Closing that window closes the comparison and stops its
// runs. The comparison knows that window only as a widget and a source of
// settings.

#include "app/companion/companion_launcher.h"
#include "comparison_window.h"

class ComparisonLauncher : public CompanionLauncher {
  Q_OBJECT

 public:
  // `owner` is the window the comparison belongs to; a right click on
  // `menuArea` (the owner's background and captions) shows the menu; the
  // comparison takes its settings from `settingsNow`.
  ComparisonLauncher(QWidget& owner, QWidget& menuArea, SettingsSource settingsNow);

  // The comparison once opened; it lives as long as the owner.
  ComparisonWindow* Comparison() const;
};

// The launcher given to the owner, if any.
ComparisonLauncher* ComparisonLauncherOf(const QWidget& owner);
