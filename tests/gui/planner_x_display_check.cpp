// F2 in a real X display, as a player presses it: the main window is shown
// and active, a real key press of F2 goes to it, a top-level window titled
// "Plán růstu" appears, and the main window has not moved. Run under Xvfb
// with QT_QPA_PLATFORM=xcb by scripts/x_display_check.sh; exit code 0 when
// all of it holds, 1 with the reason on stderr when not.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "app/program.h"
#include "app/window/main_window.h"

namespace {

constexpr int kWaitMilliseconds = 10000;

QWidget* PlannerOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == QStringLiteral("Plán růstu")) {
      return window;
    }
  }
  return nullptr;
}

int Fail(const char* reason) {
  std::fprintf(stderr, "x display check: %s\n", reason);
  return 1;
}

QString Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return Fail("needs a real X display: run with QT_QPA_PLATFORM=xcb");
  }

  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form, kWaitMilliseconds)) {
    return Fail("the main window never became active");
  }
  const QRect before = form.frameGeometry();

  QTest::keyClick(&form, Qt::Key_F2);
  QWidget* planner = nullptr;
  const bool opened =
      QTest::qWaitFor([&] { return (planner = PlannerOnScreen()) != nullptr; }, kWaitMilliseconds);
  if (!opened) return Fail("F2 opened no window titled \"Plán růstu\"");
  if (!QTest::qWaitForWindowExposed(planner, kWaitMilliseconds)) {
    return Fail("the planner was never exposed");
  }
  if (!planner->isWindow()) return Fail("the planner is not a top-level window");
  QCoreApplication::processEvents();
  const QRect after = form.frameGeometry();
  if (after != before) {
    std::fprintf(stderr, "x display check: the main window moved from %s to %s\n",
                 qPrintable(Text(before)), qPrintable(Text(after)));
    return 1;
  }
  std::printf("x display check: F2 opened \"Plán růstu\" on %s; the main window stayed at %s\n",
              qPrintable(QGuiApplication::platformName()), qPrintable(Text(after)));
  return 0;
}
