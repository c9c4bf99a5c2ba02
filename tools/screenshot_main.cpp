// Renders the window for the documentation: its compact and expanded layouts
// (the latter with the focus on the race, as Tab shows it), then a run in
// progress and its result, the growth planner after a plan that holds the
// player's land, a gub of 500,000 acres: its result and its planner over a
// range far below, and the comparison of that gub without canals and norak
// with every variant.
// quorvel-magic-screenshot COMPACT.png EXPANDED.png RUNNING.png RESULT.png PLANNER.png
//                          RESULT-500K.png PLANNER-500K.png COMPARISON.png

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/comparison/comparison_launcher.h"
#include "app/planner/planner_launcher.h"
#include "app/planner/planner_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "platform/day_clock.h"
#include "platform/gauge.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"

namespace {

// A fixed moment, so the lairs and the footer's colour are the same in every
// rendering: at the day's last millisecond the footer's name is white.
const platform::FixedDayClock kLastMillisecond = platform::FixedDayClock::At(23, 59, 59, 999);

bool Save(QWidget& window, const char* path) {
  QCoreApplication::processEvents();
  if (window.grab().save(QString::fromLocal8Bit(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 9) {
    std::fprintf(stderr,
                 "usage: %s COMPACT.png EXPANDED.png RUNNING.png RESULT.png PLANNER.png "
                 "RESULT-500K.png PLANNER-500K.png COMPARISON.png\n",
                 argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  PrepareApplication(application);
  platform::SetDayClock(&kLastMillisecond);

  TForm1 window;
  AttachCompanionWindows(window);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.Timer1Timer(window.Timer1);
  if (!Save(window, argv[1])) return 1;

  window.BitBtn2Click(window.BitBtn2);
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return 1;
  window.RadioButton1->setFocus(Qt::TabFocusReason);
  if (!Save(window, argv[2])) return 1;
  window.BitBtn1->setFocus(Qt::TabFocusReason);

  // The literal count makes the default 50,000 acres last a second or two,
  // long enough to catch the pie part-way.
  window.RunEvaluation = quorvel::EvaluationMethod::Literal;
  window.BitBtn1Click(window.BitBtn1);
  if (!QTest::qWaitFor([&] { return window.Gauge1->Progress() >= 40; }, 60000)) return 1;
  window.Timer1Timer(window.Timer1);
  if (!Save(window, argv[3])) return 1;
  if (!QTest::qWaitFor([&] { return !window.Panel1->isHidden(); }, 60000)) return 1;
  window.Timer1Timer(window.Timer1);
  if (!Save(window, argv[4])) return 1;

  // The planner as F2 opens it, over the default 50,000 acres: a plan from
  // 10,000 to 60,000 acres and what to build to reach 60,000.
  auto* launcher = LauncherOf<PlannerWindow>(window);
  launcher->OpenAction()->trigger();
  PlannerWindow& planner = *launcher->Opened();
  if (!QTest::qWaitForWindowExposed(&planner)) return 1;
  planner.FromEdit->SetValue(10000);
  planner.ToEdit->SetValue(60000);
  planner.ComputeButton->click();
  if (!QTest::qWaitFor([&] { return !planner.Runs().UnderWay(); }, 60000)) return 1;
  if (!planner.Runs().RanToTheEnd()) return 1;
  if (!Save(planner, argv[5])) return 1;

  // The largest gub: its heading with a land of three digits, then a plan
  // over a range far below it, which the chart spans alone.
  window.RunEvaluation = quorvel::EvaluationMethod::Filtered;
  window.SpinEdit1->SetValue(500000);
  window.BitBtn1Click(window.BitBtn1);
  if (!QTest::qWaitFor([&] { return window.RunsUnderWay() == 0; }, 60000)) return 1;
  window.Timer1Timer(window.Timer1);
  if (!Save(window, argv[6])) return 1;
  planner.FromEdit->SetValue(20000);
  planner.ToEdit->SetValue(30000);
  planner.ComputeButton->click();
  if (!QTest::qWaitFor([&] { return !planner.Runs().UnderWay(); }, 60000)) return 1;
  if (!planner.Runs().RanToTheEnd()) return 1;
  if (!Save(planner, argv[7])) return 1;

  // The comparison as F3 opens it, of the command line's example: the gub
  // of 500,000 acres with 150 lairs, without canals and norak, against
  // every variant.
  window.SpinEdit2->SetValue(150);
  window.CheckBox2->setChecked(false);
  window.CheckBox3->setChecked(false);
  auto* comparisonLauncher = LauncherOf<ComparisonWindow>(window);
  comparisonLauncher->OpenAction()->trigger();
  ComparisonWindow& comparison = *comparisonLauncher->Opened();
  if (!QTest::qWaitForWindowExposed(&comparison)) return 1;
  comparison.ChooseKind(quorvel::ComparisonKind::All);
  comparison.ComputeButton->click();
  if (!QTest::qWaitFor([&] { return !comparison.Runs().UnderWay(); }, 60000)) return 1;
  if (!comparison.Runs().RanToTheEnd()) return 1;
  if (!Save(comparison, argv[8])) return 1;
  return 0;
}
