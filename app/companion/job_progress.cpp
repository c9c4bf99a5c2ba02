/*
 * Picks the progress bar's format from how the runs ended, leaving %p for the bar itself to
 * replace with the percent.
 */
#include "job_progress.h"

#include "vocabulary/planner_words.h"
#include "vocabulary_text.h"

QString ProgressFormat(std::optional<quorvel::JobState> end) {
  if (end == quorvel::JobState::Cancelled) {
    return VocabularyText(quorvel::words::kCancelled) + QStringLiteral(" ( %p % )");
  }
  if (end == quorvel::JobState::Failed) {
    return VocabularyText(quorvel::words::kFailed) + QStringLiteral(" ( %p % )");
  }
  return QStringLiteral("%p %");
}
