// Starts the program's window, opens the growth planner with F2's action,
// starts a plan over every size from 10,000 to 500,000 acres, closes the
// main window as soon as the plan has shown its first progress, and ends the
// way the program ends. Prints how long the end took after the close.

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "app/planner_launcher.h"
#include "app/planner_window.h"
#include "app/program.h"
#include "platform/spin_edit.h"

int main(int, char* argv[]) {
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);

  QElapsedTimer sinceClose;
  PlannerWindow* planner = nullptr;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Form1 != nullptr && planner->Progress->value() >= 1) {
      watch.stop();
      sinceClose.start();
      Form1->close();
    }
  });
  QTimer::singleShot(0, [&] {
    GrowthPlannerLauncher* launcher = GrowthPlannerLauncherOf(*Form1);
    launcher->OpenAction()->trigger();
    planner = launcher->Planner();
    planner->FromEdit->setText(QStringLiteral("10000"));
    planner->ToEdit->setText(QStringLiteral("500000"));
    planner->StepEdit->setText(QStringLiteral("1"));
    planner->ComputeButton->click();
    watch.start(1);
  });
  const int exitCode = RunMainWindow();
  std::fprintf(stderr, "milliseconds from close to end: %lld\n",
               static_cast<long long>(sinceClose.elapsed()));
  return exitCode;
}
