#include "program.h"

#include <QApplication>

#include "app/comparison/comparison_launcher.h"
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
  const CompanionLauncher& launcher =
      LaunchGrowthPlannerFrom(form, *form.ClientArea(), [&form] { return form.GubSettingsNow(); });
  // The result panel has a menu of its own ("Kopírovat výsledek"): the way
  // to the planner is there too, as everywhere else in the window.
  form.Panel1->addAction(launcher.OpenAction());
}

void AttachComparison(TForm1& form) {
  const CompanionLauncher& launcher =
      LaunchComparisonFrom(form, *form.ClientArea(), [&form] { return form.GubSettingsNow(); });
  form.Panel1->addAction(launcher.OpenAction());
}

void AttachCompanionWindows(TForm1& form) {
  // In the order of the context menus' entries.
  AttachGrowthPlanner(form);
  AttachComparison(form);
}

int RunMainWindow() {
  TForm1 window;
  AttachCompanionWindows(window);
  window.show();
  return QApplication::exec();
}
