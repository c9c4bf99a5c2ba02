#include "planner_launcher.h"

#include <QKeySequence>
#include <utility>

#include "app/companion/vocabulary_text.h"
#include "vocabulary/planner_words.h"

GrowthPlannerLauncher::GrowthPlannerLauncher(QWidget& owner, QWidget& menuArea,
                                             SettingsSource settingsNow)
    : CompanionLauncher(owner, menuArea, VocabularyText(quorvel::words::kPlannerOpen),
                        QKeySequence(Qt::Key_F2),
                        [settingsNow = std::move(settingsNow)](QWidget& window) {
                          return new PlannerWindow(&window, settingsNow);
                        }) {}

PlannerWindow* GrowthPlannerLauncher::Planner() const {
  return static_cast<PlannerWindow*>(Window());
}

GrowthPlannerLauncher* GrowthPlannerLauncherOf(const QWidget& owner) {
  return owner.findChild<GrowthPlannerLauncher*>(QString(), Qt::FindDirectChildrenOnly);
}
