// Quorvel Magic: the window that finds the building mix with the greatest
// magic power.

#include <QApplication>
#include <cstdio>

#include "platform/desktop_session.h"
#include "program.h"

int main(int, char* argv[]) {
  // Asked before the application object, which would abort without one.
  if (!platform::DesktopSessionReachable()) {
    std::fputs(
        "quorvel-magic: the window needs a desktop session (an X11 or Wayland display) and "
        "there is none here; quorvel-magic-cli computes the same without one "
        "(quorvel-magic-cli --help)\n",
        stderr);
    return 1;
  }
  // The program takes no arguments: the toolkit is given none to read.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QApplication application(toolkitArgc, toolkitArgv);
  PrepareApplication(application);
  return RunMainWindow();
}
