// The way to the growth planner: F2 and the main window's context menu, the
// range it starts with, and its look. The main window stays as it was.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/planner/build_next_panel.h"
#include "planner_fixture.h"
#include "platform/control_colours.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/system_colours.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

std::vector<QWidget*> PlannersOnScreen() {
  std::vector<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == QStringLiteral("Plán růstu")) {
      found.push_back(window);
    }
  }
  return found;
}

TEST(PlannerOpening, F2OpensOnePlannerAndTheMainWindowStaysWhereItIs) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QRect before = form.frameGeometry();
  const QSize clientBefore(form.ClientWidth(), form.ClientHeight());

  QTest::keyClick(&form, Qt::Key_F2);
  ASSERT_EQ(PlannersOnScreen().size(), 1u);
  QWidget* planner = PlannersOnScreen().front();
  EXPECT_TRUE(planner->isWindow());
  EXPECT_EQ(planner->parentWidget(), &form);  // it belongs to the main window
  EXPECT_EQ(form.frameGeometry(), before);
  EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), clientBefore);

  // A second F2 brings the same planner back instead of opening another.
  planner->hide();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_EQ(PlannersOnScreen(), std::vector<QWidget*>{planner});
  EXPECT_EQ(form.frameGeometry(), before);
}

TEST(PlannerOpening, TheContextMenuHasOneEntryThatOpensThePlanner) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect before = form.frameGeometry();

  // A right click on a caption of the main window.
  testing_support::RightClick(form.Label17);
  QMenu* menu = GrowthPlannerLauncherOf(form)->ContextMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EVENTUALLY(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Plán růstu…"));

  menu->actions().front()->trigger();
  menu->close();
  EXPECT_EQ(PlannersOnScreen().size(), 1u);
  EXPECT_EQ(form.frameGeometry(), before);
}

TEST(PlannerOpening, ClosingTheMainWindowClosesThePlanner) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  PlannerWindow& planner = OpenPlanner(form);
  ASSERT_TRUE(planner.isVisible());
  form.close();
  EXPECT_FALSE(planner.isVisible());
}

struct DefaultRangeRow {
  const char* name;
  const char* land;  // typed into the main window
  const char* from;
  const char* to;
};

QUORVEL_PRINT_ROWS_BY_NAME(DefaultRangeRow)

class PlannerDefaultRange : public testing::TestWithParam<DefaultRangeRow> {};

TEST_P(PlannerDefaultRange, RunsFromThePlayersLandToHalfAsMuchAgain) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(QString::fromUtf8(GetParam().land));
  PlannerWindow& planner = OpenPlanner(form);
  EXPECT_EQ(planner.FromEdit->text(), QString::fromUtf8(GetParam().from));
  EXPECT_EQ(planner.ToEdit->text(), QString::fromUtf8(GetParam().to));
  EXPECT_EQ(planner.StepEdit->text(), QStringLiteral("1000"));
}

INSTANTIATE_TEST_SUITE_P(
    Lands, PlannerDefaultRange,
    testing::Values(DefaultRangeRow{"FiftyThousand", "50000", "50000", "75000"},
                    DefaultRangeRow{"OddLand", "33333", "33333", "49999"},
                    DefaultRangeRow{"NearTheTopStopsAtTheLargest", "400000", "400000", "500000"},
                    DefaultRangeRow{"BelowTheSmallestStartsThere", "5000", "10000", "15000"},
                    DefaultRangeRow{"NoNumberStartsAtTheSmallest", "abc", "10000", "15000"}),
    testing_support::NamedAfterRow());

// Closed and opened again for another land: the range and the target start
// from the land the player has now, as "Tvůj gub" will.
TEST(PlannerOpening, OpenedAgainItsRangeAndTargetFollowTheLand) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(QStringLiteral("50000"));
  PlannerWindow& planner = OpenPlanner(form);
  planner.close();
  form.SpinEdit1->setText(QStringLiteral("80000"));
  ASSERT_EQ(&OpenPlanner(form), &planner);
  EXPECT_EQ(planner.FromEdit->text(), QStringLiteral("80000"));
  EXPECT_EQ(planner.ToEdit->text(), QStringLiteral("120000"));
  EXPECT_EQ(planner.BuildNext->TargetEdit->text(), QStringLiteral("120000"));
}

// For the same land what the player typed stays, as typed.
TEST(PlannerOpening, OpenedAgainForTheSameLandItKeepsWhatWasTyped) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(QStringLiteral("50000"));
  PlannerWindow& planner = OpenPlanner(form);
  testing_support::TypeRange(planner, QStringLiteral("20000"), QStringLiteral("30000"),
                             QStringLiteral("500"));
  planner.close();
  OpenPlanner(form);
  EXPECT_EQ(planner.FromEdit->text(), QStringLiteral("20000"));
  EXPECT_EQ(planner.ToEdit->text(), QStringLiteral("30000"));
  EXPECT_EQ(planner.StepEdit->text(), QStringLiteral("500"));
}

TEST(PlannerOpening, HasTheMainWindowsLookAndCzechTexts) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  EXPECT_EQ(planner.windowTitle(), QStringLiteral("Plán růstu"));
  EXPECT_EQ(planner.palette().color(QPalette::Window), platform::clBlue());
  EXPECT_EQ(platform::FontColor(&planner), platform::clWhite());
  EXPECT_EQ(planner.font(), platform::WindowFont(13));
  EXPECT_EQ(planner.ComputeButton->text(), QStringLiteral("Spočítat"));
  EXPECT_EQ(planner.CancelButton->text(), QStringLiteral("Zrušit"));
  EXPECT_EQ(planner.SaveTableButton->text(), QStringLiteral("Uložit tabulku…"));
  EXPECT_EQ(planner.SaveChartButton->text(), QStringLiteral("Uložit graf…"));
  // Nothing to cancel or save before a plan.
  EXPECT_FALSE(planner.CancelButton->isEnabled());
  EXPECT_FALSE(planner.SaveTableButton->isEnabled());
  EXPECT_FALSE(planner.SaveChartButton->isEnabled());
}

}  // namespace
