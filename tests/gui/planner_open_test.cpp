// The way to the growth planner where it is the only window beside the main
// one, and the range it starts with. What it shares with the other windows
// beside the main one (its key, its entries, its look):
// companion_open_test.cpp.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/planner/build_next_panel.h"
#include "planner_fixture.h"
#include "platform/label.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

TEST(PlannerOpening, TheContextMenuHasOneEntryThatOpensThePlanner) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect before = form.frameGeometry();

  // A right click on a caption of the main window.
  testing_support::RightClick(form.Label17);
  QMenu* menu = LauncherOf<PlannerWindow>(form)->ContextMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EVENTUALLY(menu->isVisible());
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Plán růstu…"));

  menu->actions().front()->trigger();
  menu->close();
  EXPECT_EQ(testing_support::VisibleWindowsTitled(QStringLiteral("Plán růstu")).size(), 1u);
  EXPECT_EQ(form.frameGeometry(), before);
}

// The fields are texts, so that a row can hold a land that is no number.
struct DefaultRangeRow {
  const char* name;
  const char* land;  // typed into the main window
  const char* from;
  const char* to;
};

QUORVEL_PRINT_ROWS_BY_NAME(DefaultRangeRow)

class PlannerDefaultRange : public testing::TestWithParam<DefaultRangeRow> {};

// The land is first brought into the allowed sizes, then half of it is added, rounded down, and
// the sum is capped at 500,000.
TEST_P(PlannerDefaultRange, RunsFromThePlayersLandToHalfAsMuchAgain) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(QString::fromUtf8(GetParam().land));
  PlannerWindow& planner = OpenPlanner(form);
  EXPECT_EQ(planner.FromEdit->text(), QString::fromUtf8(GetParam().from));
  EXPECT_EQ(planner.ToEdit->text(), QString::fromUtf8(GetParam().to));
  EXPECT_EQ(planner.StepEdit->text(), QStringLiteral("1000"));
}

// 33,333 gives 33,333 + 16,666 = 49,999. 400,000 would give 600,000 and stops at 500,000. 5,000 is
// raised to 10,000 before the half is added, so the range ends at 15,000 and not at 7,500.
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

}  // namespace
