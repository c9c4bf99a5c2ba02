/*
 * Builds the launcher that ties the planner window to its menu caption and the F2 key, and returns
 * a reference to it that the caller must not delete.
 */
#include "planner_launcher.h"

#include <QKeySequence>
#include <utility>

#include "app/companion/vocabulary_text.h"
#include "vocabulary/planner_words.h"

CompanionLauncherOf<PlannerWindow>& LaunchGrowthPlannerFrom(QWidget& owner, QWidget& menuArea,
                                                            SettingsSource settingsNow) {
  return *new CompanionLauncherOf<PlannerWindow>(  // the owner owns it
      owner, menuArea, VocabularyText(quorvel::words::kPlannerOpen), QKeySequence(Qt::Key_F2),
      std::move(settingsNow));
}
