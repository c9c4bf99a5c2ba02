#include "program.h"

#include <QApplication>

#include "app/planner/planner_launcher.h"
#include "app/window/main_window.h"
#include "app/window_icon.h"
#include "platform/application.h"
#include "platform/panel.h"
#include "quorvel/version.h"

void PrepareApplication(QApplication& application) {
  // The title that captions the message boxes.
  QApplication::setApplicationName(QStringLiteral("Quorvel Magic"));
  // The installed menu entry's id (packaging/), by which desktops match the
  // running window to its entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(quorvel::kApplicationId));
  // One picture for every window of the program and its task bar entry.
  QApplication::setWindowIcon(QuorvelIcon());
  platform::InitialiseApplication(application);
}

void AttachGrowthPlanner(TForm1& form) {
  // The launcher belongs to the form and goes with it.
  auto* launcher = new GrowthPlannerLauncher(form, *form.ClientArea(),
                                             [&form] { return form.GubSettingsNow(); });
  // The result panel has a menu of its own ("Kopírovat výsledek"): the way
  // to the planner is there too, as everywhere else in the window.
  form.Panel1->addAction(launcher->OpenAction());
}

int RunMainWindow() {
  TForm1 window;
  AttachGrowthPlanner(window);
  window.show();
  return QApplication::exec();
}
