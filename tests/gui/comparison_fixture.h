#pragma once
// What the comparison's tests share: the comparison of a main window,
// opened as F3 opens it, a comparison run to its end, and runs that take
// long enough to act on one under way; the save dialog answered from a
// script comes with it.

#include <QPushButton>

#include "app/comparison/comparison_launcher.h"
#include "app/comparison/comparison_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "job/comparison_thread.h"
#include "optimiser/run_optimiser.h"
#include "polling.h"
#include "scripted_saves.h"

namespace testing_support {

// The form's comparison, opened as the player opens it; the form has had
// AttachComparison, as the program's main window has.
inline ComparisonWindow& OpenComparison(TForm1& form) {
  auto* launcher = LauncherOf<ComparisonWindow>(form);
  launcher->OpenAction()->trigger();
  return *launcher->Opened();
}

// Chooses the kind, presses "Spočítat" and waits for the comparison to end.
inline void CompareAll(ComparisonWindow& comparison,
                       quorvel::ComparisonKind kind = quorvel::ComparisonKind::All) {
  comparison.ChooseKind(kind);
  comparison.ComputeButton->click();
  ASSERT_TRUE(comparison.Runs().UnderWay());
  ASSERT_EVENTUALLY(!comparison.Runs().UnderWay());
}

// Runs that count the scientists one at a time, on two workers: a
// comparison of every variant at 10,000 acres then lasts about a second, a
// run a tenth of it, so that a test can cancel or close it part-way.
inline quorvel::OrderedRunsOptions LiteralComparisonRuns() {
  quorvel::OrderedRunsOptions options;
  options.Threads = 2;
  options.Run = [](const quorvel::OptimiserSettings& settings) {
    return quorvel::RunOptimiser(settings, quorvel::EvaluationMethod::Literal);
  };
  return options;
}

}  // namespace testing_support
