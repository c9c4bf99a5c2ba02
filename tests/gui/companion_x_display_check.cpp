// F2 and F3 in a real X display, as a player presses them: the main window
// is shown and active, a real key press goes to it, a top-level window
// titled "Plán růstu" (F2) or "Srovnání" (F3) appears, and the main window
// has not moved. Run under Xvfb with QT_QPA_PLATFORM=xcb by
// scripts/x_display_check.sh; exit code 0 when all of it holds, 1 with the
// reason on stderr when not.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>

#include "app/program.h"
#include "app/window/main_window.h"

namespace {

constexpr int kWaitMilliseconds = 10000;

struct CompanionKey {
  Qt::Key key;
  const char* keyName;
  const char* title;  // UTF-8
};

constexpr std::array<CompanionKey, 2> kCompanionKeys{{
    {Qt::Key_F2, "F2", "Plán růstu"},
    {Qt::Key_F3, "F3", "Srovnání"},
}};

QWidget* WindowOnScreen(const QString& title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) return window;
  }
  return nullptr;
}

int Fail(const char* reason, const char* keyName = "") {
  std::fprintf(stderr, "x display check: %s%s\n", keyName, reason);
  return 1;
}

QString Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Presses the key in the active main window and checks what it opens.
int CheckKey(TForm1& form, const CompanionKey& companion) {
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form, kWaitMilliseconds)) {
    return Fail("the main window never became active");
  }
  const QRect before = form.frameGeometry();
  const QString title = QString::fromUtf8(companion.title);

  QTest::keyClick(&form, companion.key);
  QWidget* opened = nullptr;
  if (!QTest::qWaitFor([&] { return (opened = WindowOnScreen(title)) != nullptr; },
                       kWaitMilliseconds)) {
    std::fprintf(stderr, "x display check: %s opened no window titled \"%s\"\n", companion.keyName,
                 companion.title);
    return 1;
  }
  if (!QTest::qWaitForWindowExposed(opened, kWaitMilliseconds)) {
    return Fail(": its window was never exposed", companion.keyName);
  }
  if (!opened->isWindow()) return Fail(": its window is not a top-level window", companion.keyName);
  QCoreApplication::processEvents();
  const QRect after = form.frameGeometry();
  if (after != before) {
    std::fprintf(stderr, "x display check: the main window moved from %s to %s\n",
                 qPrintable(Text(before)), qPrintable(Text(after)));
    return 1;
  }
  std::printf("x display check: %s opened \"%s\" on %s; the main window stayed at %s\n",
              companion.keyName, companion.title, qPrintable(QGuiApplication::platformName()),
              qPrintable(Text(after)));
  // Back to the main window, as the player goes back to it for the next key.
  opened->close();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return Fail("needs a real X display: run with QT_QPA_PLATFORM=xcb");
  }

  TForm1 form;
  AttachCompanionWindows(form);
  form.show();
  for (const CompanionKey& companion : kCompanionKeys) {
    if (const int failed = CheckKey(form, companion)) return failed;
  }
  return 0;
}
