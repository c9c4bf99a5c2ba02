// Tab as a player presses it: the main window's round follows the tab
// positions of its layout from "Optimalizuj", where the focus starts,
// passing by the greyed fields and the war check box; the planner's goes as
// the window reads, and so does the comparison's; every stop is a control
// that shows it has the focus, Tab and Shift+Tab leave the planner's table,
// and the table's columns fit its width.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/comparison/comparison_window.h"
#include "app/planner/build_next_panel.h"
#include "app/planner/own_buildings_fields.h"
#include "comparison_fixture.h"
#include "control_lookup.h"
#include "planner_fixture.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

QWidget* Focused() { return QApplication::focusWidget(); }

// The control's name in the window, for lists a failure shows readably.
std::string NameOf(const TForm1& form, QWidget* control) {
  for (const char* name :
       {"BitBtn1",      "BitBtn2",      "BitBtn3",      "SpinEdit1",    "SpinEdit2",
        "SpinEdit3",    "SpinEdit4",    "SpinEdit5",    "CheckBox1",    "CheckBox2",
        "CheckBox3",    "CheckBox4",    "CheckBox5",    "CheckBox6",    "CheckBox7",
        "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
        "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9"}) {
    if (testing_support::ControlNamed(form, name) == control) return name;
  }
  return control == nullptr ? "nothing" : control->metaObject()->className();
}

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

// "Optimalizuj" has the layout's first tab position, and the window opens
// with the focus on it.
TEST_F(MainWindowTab, TheWindowOpensWithTheFocusOnOptimalizuj) {
  EXPECT_EQ(Focused(), form_.BitBtn1);
}

// What the window looks like before the Tab round, and the stops Tab makes
// from "Optimalizuj", by the controls' names.
struct TabRoundRow {
  const char* name;
  void (*prepare)(TForm1& form);
  std::vector<std::string> stops;
};

QUORVEL_PRINT_ROWS_BY_NAME(TabRoundRow)

void Compact(TForm1&) {}

void Expanded(TForm1& form) { form.BitBtn2->click(); }

void ExpandedWithPresetsTicked(TForm1& form) {
  form.BitBtn2->click();
  form.CheckBox6->setChecked(true);
  form.CheckBox7->setChecked(true);
}

void ExpandedWithPresetsTickedAndCleared(TForm1& form) {
  ExpandedWithPresetsTicked(form);
  form.CheckBox6->setChecked(false);
  form.CheckBox7->setChecked(false);
}

void ExpandedWithTheFourthRace(TForm1& form) {
  form.BitBtn2->click();
  form.RadioButton4->setChecked(true);
}

// The result panel in view, with the war check box on it.
void ExpandedWithAResult(TForm1& form) {
  form.BitBtn2->click();
  form.SpinEdit1->SetValue(10000);
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(!form.Panel1->isHidden());
  ASSERT_EVENTUALLY(form.RunsUnderWay() == 0);
}

const std::vector<std::string> kExpandedStops{
    "BitBtn1",   "SpinEdit1", "SpinEdit2", "BitBtn3", "RadioButton1", "CheckBox2",
    "CheckBox3", "CheckBox4", "CheckBox5", "BitBtn2", "CheckBox6",    "CheckBox7"};

class MainWindowTabRound : public MainWindowTab, public testing::WithParamInterface<TabRoundRow> {};

// The layout's tab positions, less the greyed fields, which take no input,
// and the war check box, which would end the program on a Space meant for
// the next control.
TEST_P(MainWindowTabRound, FollowsTheLayoutsTabPositions) {
  ASSERT_NO_FATAL_FAILURE(GetParam().prepare(form_));
  std::vector<std::string> stops;
  for (QWidget* stop : TabRound(form_.BitBtn1)) stops.push_back(NameOf(form_, stop));
  EXPECT_EQ(stops, GetParam().stops);

  // Shift+Tab goes the same round the other way.
  std::vector<std::string> back;
  for (QWidget* stop : TabRound(form_.BitBtn1, Qt::ShiftModifier)) {
    back.push_back(NameOf(form_, stop));
  }
  std::reverse(back.begin() + 1, back.end());
  EXPECT_EQ(back, GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MainWindowTabRound,
    testing::Values(
        TabRoundRow{"Compact", Compact, {"BitBtn1", "SpinEdit1", "SpinEdit2", "BitBtn2"}},
        TabRoundRow{"Expanded", Expanded, kExpandedStops},
        TabRoundRow{"ExpandedWithPresetsTicked",
                    ExpandedWithPresetsTicked,
                    {"BitBtn1", "SpinEdit1", "SpinEdit2", "BitBtn3", "RadioButton1", "CheckBox2",
                     "CheckBox3", "CheckBox4", "CheckBox5", "BitBtn2", "CheckBox6", "SpinEdit3",
                     "SpinEdit4", "CheckBox7", "SpinEdit5"}},
        TabRoundRow{"ExpandedWithPresetsTickedAndCleared", ExpandedWithPresetsTickedAndCleared,
                    kExpandedStops},
        TabRoundRow{"ExpandedWithTheFourthRace",
                    ExpandedWithTheFourthRace,
                    {"BitBtn1", "SpinEdit1", "SpinEdit2", "BitBtn3", "RadioButton4", "CheckBox2",
                     "CheckBox3", "CheckBox4", "CheckBox5", "BitBtn2", "CheckBox6", "CheckBox7"}},
        TabRoundRow{"ExpandedWithAResult", ExpandedWithAResult, kExpandedStops}),
    testing_support::NamedAfterRow());

// Greyed, a preset field still takes a click, which its arrows answer with
// a beep.
TEST_F(MainWindowTab, AGreyedPresetFieldStillTakesTheFocusFromAClick) {
  form_.BitBtn2->click();
  QTest::mouseClick(form_.SpinEdit3, Qt::LeftButton);
  EXPECT_EQ(Focused(), form_.SpinEdit3);
}

TEST_F(MainWindowTab, EveryStopOfTheExpandedWindowShowsIt) {
  ExpandedWithPresetsTicked(form_);
  for (QWidget* stop : TabRound(form_.BitBtn1)) {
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

// As a player reads the window: the range, then "Co postavit" with the
// gub's own buildings and the saves beside the chart, then the table under
// both.
TEST_F(PlannerTab, GoesAsTheWindowReadsAndStopsOnlyAtControlsThatShowIt) {
  PlannerWindow& p = *planner_;
  // "Zrušit" is off with no plan running, and so no stop.
  std::vector<QWidget*> expected{p.FromEdit, p.ToEdit, p.StepEdit, p.ComputeButton,
                                 p.BuildNext->TargetEdit};
  for (QWidget* count : p.BuildNext->OwnBuildings->Counts) expected.push_back(count);
  expected.insert(expected.end(), {p.SaveTableButton, p.SaveChartButton, p.Table});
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
  EXPECT_EQ(Focused(), p.FromEdit);

  p.Table->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(p.Table->hasFocus());
  QTest::keyClick(p.Table, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), p.SaveChartButton);
}

class ComparisonTab : public testing::Test {
 protected:
  void SetUp() override {
    AttachComparison(form_);
    comparison_ = &testing_support::OpenComparison(form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(comparison_));
    testing_support::CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  }
  TForm1 form_;
  ComparisonWindow* comparison_ = nullptr;
};

// As a player reads the window: the choice (its chosen button alone), its
// buttons and the save, then the table under them.
TEST_F(ComparisonTab, GoesAsTheWindowReadsAndStopsOnlyAtControlsThatShowIt) {
  ComparisonWindow& c = *comparison_;
  QRadioButton* chosen = c.KindButtons[2];  // "Věda", as the comparison ran
  ASSERT_TRUE(chosen->isChecked());
  // "Zrušit" is off with no comparison running, and so no stop.
  const std::vector<QWidget*> expected{chosen, c.ComputeButton, c.SaveTableButton, c.Table};
  EXPECT_EQ(TabRound(chosen), expected);
  std::vector<QWidget*> backwards{chosen, c.Table, c.SaveTableButton, c.ComputeButton};
  EXPECT_EQ(TabRound(chosen, Qt::ShiftModifier), backwards);
  for (QWidget* stop : expected) {
    ExpectFocusShows(stop, stop == chosen ? c.ComputeButton : static_cast<QWidget*>(chosen));
  }
}

TEST_F(ComparisonTab, TheArrowKeysMoveTheChoiceAndItsTabStop) {
  ComparisonWindow& c = *comparison_;
  c.KindButtons[2]->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(c.KindButtons[2]->hasFocus());
  QTest::keyClick(c.KindButtons[2], Qt::Key_Left);
  EXPECT_EQ(c.ChosenKind(), quorvel::ComparisonKind::Facilities);
  EXPECT_EQ(Focused(), c.KindButtons[1]);
  EXPECT_EQ(TabRound(c.KindButtons[1]),
            (std::vector<QWidget*>{c.KindButtons[1], c.ComputeButton, c.SaveTableButton, c.Table}));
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
