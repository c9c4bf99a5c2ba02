// Quorvel Magic: the window that finds the building mix with the greatest
// magic power.

#include <QApplication>

#include "program.h"

int main(int, char* argv[]) {
  // The program takes no arguments: the toolkit is given none to read.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);
  return RunMainWindow();
}
