#pragma once
// What the comparison's tests share: the comparison of a main window,
// opened as F3 opens it, a comparison run to its end, and runs that take
// long enough to act on one under way.

#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/comparison/comparison_launcher.h"
#include "app/comparison/comparison_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "job/comparison_thread.h"
#include "optimiser/run_optimiser.h"
#include "polling.h"

namespace testing_support {

// The form's comparison, opened as the player opens it; the form has had
// AttachComparison, as the program's main window has.
inline ComparisonWindow& OpenComparison(TForm1& form) {
  ComparisonLauncher* launcher = ComparisonLauncherOf(form);
  launcher->OpenAction()->trigger();
  return *launcher->Comparison();
}

// Chooses the kind, presses "Spočítat" and waits for the comparison to end.
inline void CompareAll(ComparisonWindow& comparison,
                       quorvel::ComparisonKind kind = quorvel::ComparisonKind::All) {
  comparison.ChooseKind(kind);
  comparison.ComputeButton->click();
  ASSERT_TRUE(comparison.ComparisonUnderWay());
  ASSERT_EVENTUALLY(!comparison.ComparisonUnderWay());
}

// Runs that count the scientists one at a time, on two workers: a
// comparison of every variant at 10,000 acres then lasts about a second, a
// run a tenth of it, so that a test can cancel or close it part-way.
inline quorvel::ComparisonOptions LiteralComparisonRuns() {
  quorvel::ComparisonOptions options;
  options.Threads = 2;
  options.Run = [](const quorvel::OptimiserSettings& settings) {
    return quorvel::RunOptimiser(settings, quorvel::EvaluationMethod::Literal);
  };
  return options;
}

// The comparison's threads now running in this process, told apart by their
// name from those the toolkit starts when it pleases.
inline int ComparisonThreadsRunning() {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == quorvel::kComparisonThreadName) ++threads;
  }
  return threads;
}

}  // namespace testing_support
