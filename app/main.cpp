// Quorvel Magic: the window that finds the building mix with the greatest
// magic power.

#include <QApplication>
#include <cstdio>
#include <string>

#include "desktop_session.h"
#include "program.h"

int main(int, char* argv[]) {
  // Asked before the application object, which would abort without one.
  if (const std::string missing = MissingDesktopSession(); !missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  // The program takes no arguments: the toolkit is given none to read.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);
  return RunMainWindow();
}
