// Renders the window in its compact and expanded layouts to two PNG files,
// for the documentation: quorvel-magic-screenshot COMPACT.png EXPANDED.png

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <cstdio>

#include "main_window.h"
#include "platform/day_clock.h"
#include "program.h"

namespace {

// A fixed moment, so the lairs and the footer's colour are the same in every
// rendering: at the day's last millisecond the footer's name is white.
const platform::FixedDayClock kLastMillisecond = platform::FixedDayClock::At(23, 59, 59, 999);

bool Save(TForm1& window, const char* path) {
  QCoreApplication::processEvents();
  if (window.grab().save(QString::fromLocal8Bit(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s COMPACT.png EXPANDED.png\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  PrepareApplication(application);
  platform::SetDayClock(&kLastMillisecond);

  TForm1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.Timer1Timer(window.Timer1);
  if (!Save(window, argv[1])) return 1;

  window.BitBtn2Click(window.BitBtn2);
  if (!Save(window, argv[2])) return 1;
  return 0;
}
