// Starts the program's window, starts a long run, closes the window as soon
// as the run has handed over its first percent, and ends the way the
// program ends. Prints how long the end took after the close.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "app/program.h"
#include "platform/gauge.h"
#include "platform/spin_edit.h"

int main(int, char* argv[]) {
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);

  QElapsedTimer sinceClose;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (Form1 != nullptr && Form1->Gauge1->Progress() >= 1) {
      watch.stop();
      sinceClose.start();
      Form1->close();
    }
  });
  QTimer::singleShot(0, [&] {
    Form1->RunScientistsCount = quorvel::ScientistsCountMethod::Literal;
    Form1->SpinEdit1->SetValue(500000);
    Form1->BitBtn1->click();
    watch.start(1);
  });
  const int exitCode = RunMainWindow();
  std::fprintf(stderr, "milliseconds from close to end: %lld\n",
               static_cast<long long>(sinceClose.elapsed()));
  return exitCode;
}
