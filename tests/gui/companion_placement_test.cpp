// Where the planner and the comparison open: at a size that fits the screen
// their main window is on, the planner beside the main window where the
// screen has room, and the planner's table whole at its size. The tests'
// screens (offscreen_screen.json) are a desktop's, 1920 by 1080, and beside
// it a laptop's, 1280 by 800.

#include <gtest/gtest.h>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <optional>

#include "app/companion/window_placement.h"
#include "app/comparison/comparison_chart.h"
#include "chart_texts.h"
#include "comparison_fixture.h"
#include "locale_environment.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "session_locale.h"
#include "window_fixture.h"

namespace {

struct FitRow {
  const char* name;
  QSize wanted;
  QRect available;
  QSize fitted;
};

QUORVEL_PRINT_ROWS_BY_NAME(FitRow)

class WindowFit : public testing::TestWithParam<FitRow> {};

// A frame of 30 pixels above and 2 on the other sides.
constexpr QSize kPlacementFrame{4, 32};

TEST_P(WindowFit, KeepsTheWindowAndItsFrameOnTheScreen) {
  EXPECT_EQ(FittedToScreen(GetParam().wanted, kPlacementFrame, GetParam().available),
            GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFit,
    testing::Values(FitRow{"RoomEnough", {1180, 830}, {0, 0, 1920, 1080}, {1180, 830}},
                    FitRow{"ALaptopBelowItsPanel", {1180, 830}, {0, 27, 1280, 773}, {1180, 741}},
                    FitRow{"NarrowerThanTheWindow", {1160, 720}, {0, 0, 1024, 768}, {1020, 720}},
                    FitRow{"NoScreenKnown", {1180, 830}, {}, {1180, 830}}),
    testing_support::NamedAfterRow());

struct BesideRow {
  const char* name;
  QRect owner;
  QSize window;
  QRect available;
  std::optional<QPoint> place;
};

QUORVEL_PRINT_ROWS_BY_NAME(BesideRow)

class WindowBeside : public testing::TestWithParam<BesideRow> {};

TEST_P(WindowBeside, GoesRightElseLeftOfTheOwnerWhereItFits) {
  EXPECT_EQ(PlaceBeside(GetParam().owner, GetParam().window, GetParam().available),
            GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowBeside,
    testing::Values(
        BesideRow{
            "RightOfIt", {205, 109, 504, 212}, {1164, 752}, {0, 0, 1920, 1080}, QPoint(717, 109)},
        BesideRow{"LeftOfItWhereTheRightHasNoRoom",
                  {1300, 100, 504, 212},
                  {1164, 752},
                  {0, 0, 1920, 1080},
                  QPoint(128, 100)},
        BesideRow{
            "NeitherOnALaptop", {205, 109, 504, 212}, {1164, 752}, {0, 0, 1280, 800}, std::nullopt},
        BesideRow{"RaisedToKeepItsFootOnTheScreen",
                  {205, 600, 504, 212},
                  {1164, 752},
                  {0, 0, 1920, 1080},
                  QPoint(717, 328)},
        BesideRow{"TallerThanTheScreen",
                  {205, 109, 504, 212},
                  {1164, 1200},
                  {0, 0, 1920, 1080},
                  std::nullopt}),
    testing_support::NamedAfterRow());

QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  return nullptr;
}

// The main window shown where the player put it.
void ShowAt(TForm1& form, QPoint place) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.move(place);
  QCoreApplication::processEvents();
}

TEST(PlannerPlacement, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
  if (ScreenNamed("desktop") == nullptr) GTEST_SKIP() << "not on the tests' own screens";
  TForm1 form;
  ASSERT_NO_FATAL_FAILURE(ShowAt(form, QPoint(205, 109)));
  AttachGrowthPlanner(form);
  PlannerWindow& planner = testing_support::OpenPlanner(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
  EXPECT_GT(planner.frameGeometry().left(), form.frameGeometry().right());
  EXPECT_EQ(planner.frameGeometry().top(), form.frameGeometry().top());
  EXPECT_TRUE(ScreenNamed("desktop")->availableGeometry().contains(planner.frameGeometry()));
  EXPECT_EQ(planner.size(), PlannerWindow::kDefaultSize);
}

// On a laptop's screen the comparison is no taller than the screen, so that
// the axis of its chart, at its foot, is in view.
TEST(ComparisonPlacement, FitsTheScreenOfItsMainWindow) {
  QScreen* laptop = ScreenNamed("laptop");
  if (laptop == nullptr) GTEST_SKIP() << "not on the tests' own screens";
  TForm1 form;
  ASSERT_NO_FATAL_FAILURE(ShowAt(form, laptop->geometry().topLeft() + QPoint(40, 40)));
  ASSERT_EQ(form.screen(), laptop);
  AttachComparison(form);
  ComparisonWindow& comparison = testing_support::OpenComparison(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&comparison));
  EXPECT_LE(comparison.frameGeometry().height(), laptop->availableGeometry().height());
  EXPECT_LE(comparison.frameGeometry().width(), laptop->availableGeometry().width());
  testing_support::CompareAll(comparison);
  QCoreApplication::processEvents();
  const QRect chart(comparison.Chart->mapTo(&comparison, QPoint(0, 0)), comparison.Chart->size());
  EXPECT_LE(chart.bottom(), comparison.rect().bottom());
  const QStringList drawn = testing_support::DrawnTexts(*comparison.Chart);
  EXPECT_TRUE(drawn.contains(comparison.Chart->ChangeAxis->titleText()));
}

class PlannerTableAtItsSize : public quorvel::testing_support::SessionLocaleTest {};

// At the size it opens at, the table shows every column whole, "Tisíce
// akrů" and "Poměr" at its end included, for the largest figures a plan
// has, in a Czech locale's digit groups.
TEST_F(PlannerTableAtItsSize, ShowsEveryColumnForTheLargestLands) {
  ASSERT_EQ(quorvel::testing_support::CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  TForm1 form;
  form.SpinEdit1->SetValue(500000);
  AttachGrowthPlanner(form);
  PlannerWindow& planner = testing_support::OpenPlanner(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
  testing_support::RunPlan(planner, 490000, 500000, 1000);
  QCoreApplication::processEvents();
  const QTableView& table = *planner.Table;
  int columns = 0;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    columns += table.columnWidth(column);
  }
  EXPECT_LE(columns, table.viewport()->width());
  EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
}

}  // namespace
