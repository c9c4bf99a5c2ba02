// Quorvel Magic: the window that finds the building mix with the greatest
// magic power.

#include <QApplication>
#include <cstdio>

#include "platform/desktop_session.h"
#include "program.h"

int main(int, char* argv[]) {
  // Asked before the application object, which would abort without one.
  if (!platform::DesktopSessionReachable()) {
    // In Czech, as every text the player reads.
    std::fputs(
        "quorvel-magic: okno potřebuje grafické prostředí ( displej X11 nebo Wayland ) a tady "
        "žádné není ; quorvel-magic-cli spočítá totéž i bez něj ( quorvel-magic-cli --help )\n",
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
