/*
 * Builds a launcher that ties the comparison window to its owner, a menu area, a caption and F3,
 * and returns it by reference.
 */
#include "comparison_launcher.h"

#include <QKeySequence>
#include <utility>

#include "app/companion/vocabulary_text.h"
#include "vocabulary/comparison_words.h"

CompanionLauncherOf<ComparisonWindow>& LaunchComparisonFrom(QWidget& owner, QWidget& menuArea,
                                                            SettingsSource settingsNow) {
  // Each call makes another launcher; the reference holds only as long as the owner, which deletes
  // it.
  return *new CompanionLauncherOf<ComparisonWindow>(  // the owner owns it
      owner, menuArea, VocabularyText(quorvel::words::kComparisonOpen), QKeySequence(Qt::Key_F3),
      std::move(settingsNow));
}
