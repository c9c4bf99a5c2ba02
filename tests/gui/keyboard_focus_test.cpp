// Tab as a player presses it: every stop of the main window and of the
// planner is a control that shows it has the focus, Tab and Shift+Tab leave
// the planner's table, and the table's columns fit its width.

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <set>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "planner_fixture.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

QWidget* Focused() { return QApplication::focusWidget(); }

// The control takes the focus as Tab gives it, and its picture changes.
void ExpectFocusShows(QWidget* control, QWidget* elsewhere) {
  elsewhere->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(elsewhere->hasFocus());
  const QImage without = control->grab().toImage();
  control->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(control->hasFocus());
  const QImage with = control->grab().toImage();
  EXPECT_NE(with, without) << control->metaObject()->className() << " "
                           << control->objectName().toStdString();
}

// Presses Tab (or Shift+Tab) from the focused control until the focus is
// back where it started; the stops in order.
std::vector<QWidget*> TabRound(QWidget* start, Qt::KeyboardModifiers modifiers = {}) {
  start->setFocus(Qt::TabFocusReason);
  EXPECT_EVENTUALLY(start->hasFocus());
  std::vector<QWidget*> stops{start};
  for (int press = 0; press < 60; ++press) {
    QTest::keyClick(Focused(), Qt::Key_Tab, modifiers);
    if (Focused() == start) return stops;
    stops.push_back(Focused());
  }
  ADD_FAILURE() << "Tab never came back to where it started";
  return stops;
}

class MainWindowTab : public testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  TForm1 form_;
};

TEST_F(MainWindowTab, TheCompactWindowStopsOnlyAtItsFourControls) {
  const std::vector<QWidget*> expected{form_.BitBtn1, form_.SpinEdit1, form_.SpinEdit2,
                                       form_.BitBtn2};
  EXPECT_EQ(TabRound(form_.BitBtn1), expected);
  for (QWidget* stop : expected) {
    ExpectFocusShows(stop, stop == form_.BitBtn1 ? form_.BitBtn2 : form_.BitBtn1);
  }
}

TEST_F(MainWindowTab, TheExpandedWindowStopsOnlyAtControlsThatShowIt) {
  form_.BitBtn2->click();
  const std::vector<QWidget*> stops = TabRound(form_.BitBtn1);
  const std::set<QWidget*> controls{
      form_.BitBtn1,   form_.SpinEdit1, form_.SpinEdit2, form_.BitBtn3,   form_.RadioButton1,
      form_.CheckBox2, form_.CheckBox3, form_.CheckBox4, form_.CheckBox5, form_.BitBtn2,
      form_.CheckBox6, form_.SpinEdit3, form_.SpinEdit4, form_.CheckBox7, form_.SpinEdit5};
  EXPECT_EQ(std::set<QWidget*>(stops.begin(), stops.end()), controls);
  EXPECT_EQ(stops.size(), controls.size());
  for (QWidget* stop : stops) {
    ExpectFocusShows(stop, stop == form_.BitBtn1 ? form_.BitBtn2 : form_.BitBtn1);
  }
}

class PlannerTab : public testing::Test {
 protected:
  void SetUp() override {
    AttachGrowthPlanner(form_);
    planner_ = &OpenPlanner(form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(planner_));
    testing_support::RunPlan(*planner_, 10000, 12000, 1000);
  }
  TForm1 form_;
  PlannerWindow* planner_ = nullptr;
};

TEST_F(PlannerTab, StopsOnlyAtControlsThatShowIt) {
  PlannerWindow& p = *planner_;
  // "Zrušit" is off with no plan running, and so no stop.
  const std::vector<QWidget*> expected{p.FromEdit,        p.ToEdit,         p.StepEdit,
                                       p.ComputeButton,   p.Table,          p.BuildNext->TargetEdit,
                                       p.SaveTableButton, p.SaveChartButton};
  EXPECT_EQ(TabRound(p.FromEdit), expected);
  for (QWidget* stop : expected) {
    ExpectFocusShows(stop, stop == p.FromEdit ? p.ToEdit : p.FromEdit);
  }
}

TEST_F(PlannerTab, TabAndShiftTabLeaveTheTable) {
  PlannerWindow& p = *planner_;
  p.Table->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(p.Table->hasFocus());
  QTest::keyClick(p.Table, Qt::Key_Tab);
  EXPECT_EQ(Focused(), p.BuildNext->TargetEdit);

  p.Table->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(p.Table->hasFocus());
  QTest::keyClick(p.Table, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), p.ComputeButton);
}

TEST(PlannerTable, ItsColumnsFitAPlannerOf1270Pixels) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->SetValue(500000);
  PlannerWindow& planner = OpenPlanner(form);
  planner.resize(1270, 720);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
  // The widest figures: the largest lands.
  testing_support::RunPlan(planner, 490000, 500000, 5000);
  QCoreApplication::processEvents();
  EXPECT_EQ(planner.Table->horizontalScrollBar()->maximum(), 0)
      << "columns " << planner.Table->horizontalHeader()->length() << " px in a view of "
      << planner.Table->viewport()->width() << " px";
}

}  // namespace
