#include "comparison_launcher.h"

#include <QKeySequence>
#include <utility>

#include "app/companion/vocabulary_text.h"
#include "vocabulary/comparison_words.h"

ComparisonLauncher::ComparisonLauncher(QWidget& owner, QWidget& menuArea,
                                       SettingsSource settingsNow)
    : CompanionLauncher(owner, menuArea, VocabularyText(quorvel::words::kComparisonOpen),
                        QKeySequence(Qt::Key_F3),
                        [settingsNow = std::move(settingsNow)](QWidget& window) {
                          return new ComparisonWindow(&window, settingsNow);
                        }) {}

ComparisonWindow* ComparisonLauncher::Comparison() const {
  return static_cast<ComparisonWindow*>(Window());
}

ComparisonLauncher* ComparisonLauncherOf(const QWidget& owner) {
  return owner.findChild<ComparisonLauncher*>(QString(), Qt::FindDirectChildrenOnly);
}
