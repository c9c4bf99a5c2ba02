// Starts the program's window, starts long work in it, closes the main
// window as soon as the work has shown its first progress, and ends the way
// the program ends. Prints how long the end took after the close.
//
//   close_probe run      a run of 500,000 acres with the literal scientists count
//   close_probe plan     a growth plan over every size from 10,000 to 500,000 acres,
//                        opened with F2's action
//   close_probe compare  a comparison of every variant of a gub of 10,000 acres
//                        with the literal scientists count, opened with F3's action

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/comparison/comparison_launcher.h"
#include "app/planner/planner_launcher.h"
#include "app/planner/planner_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "optimiser/run_optimiser.h"
#include "platform/gauge.h"
#include "platform/spin_edit.h"

namespace {

// Starts the work and answers whether it has shown progress yet.
using ProgressShown = std::function<bool()>;

ProgressShown StartLongRun() {
  Form1->RunEvaluation = quorvel::EvaluationMethod::Literal;
  Form1->SpinEdit1->SetValue(500000);
  Form1->BitBtn1->click();
  return [] { return Form1->Gauge1->Progress() >= 1; };
}

ProgressShown StartLongPlan() {
  auto* launcher = LauncherOf<PlannerWindow>(*Form1);
  launcher->OpenAction()->trigger();
  PlannerWindow* planner = launcher->Opened();
  planner->FromEdit->setText(QStringLiteral("10000"));
  planner->ToEdit->setText(QStringLiteral("500000"));
  planner->StepEdit->setText(QStringLiteral("1"));
  planner->ComputeButton->click();
  return [planner] { return planner->Progress->value() >= 1; };
}

ProgressShown StartLongComparison() {
  Form1->SpinEdit1->SetValue(10000);
  auto* launcher = LauncherOf<ComparisonWindow>(*Form1);
  launcher->OpenAction()->trigger();
  ComparisonWindow* comparison = launcher->Opened();
  quorvel::OrderedRunsOptions options;
  options.Run = [](const quorvel::OptimiserSettings& settings) {
    return quorvel::RunOptimiser(settings, quorvel::EvaluationMethod::Literal);
  };
  comparison->Runs().UseOptions(options);
  comparison->ChooseKind(quorvel::ComparisonKind::All);
  comparison->ComputeButton->click();
  return [comparison] { return !comparison->Rows().empty(); };
}

using WorkStarter = ProgressShown (*)();

WorkStarter WorkNamed(const char* name) {
  if (std::strcmp(name, "run") == 0) return &StartLongRun;
  if (std::strcmp(name, "plan") == 0) return &StartLongPlan;
  if (std::strcmp(name, "compare") == 0) return &StartLongComparison;
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  const WorkStarter startWork = argc == 2 ? WorkNamed(argv[1]) : nullptr;
  if (startWork == nullptr) {
    std::fprintf(stderr, "usage: %s run|plan|compare\n", argv[0]);
    return 2;
  }
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);

  QElapsedTimer sinceClose;
  ProgressShown progressShown;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Form1 != nullptr && progressShown()) {
      watch.stop();
      sinceClose.start();
      Form1->close();
    }
  });
  QTimer::singleShot(0, [&] {
    progressShown = startWork();
    watch.start(1);
  });
  const int exitCode = RunMainWindow();
  std::fprintf(stderr, "milliseconds from close to end: %lld\n",
               static_cast<long long>(sinceClose.elapsed()));
  return exitCode;
}
