// A plan in the growth planner as the player runs one: the chart and the
// table show every row, and a bad range starts nothing. How its runs start,
// stop, fail and replace each other, as the other windows beside the main
// one do: companion_run_test.cpp.

#include <gtest/gtest.h>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QLineSeries>
#include <QPushButton>
#include <string>

#include "app/planner/planner_chart.h"
#include "app/planner/planner_table.h"
#include "optimiser/run_optimiser.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "vocabulary/result_figure_table.h"
#include "window_fixture.h"

namespace {

using quorvel::JobState;
using quorvel::ResultRow;
using testing_support::OpenPlanner;
using testing_support::RunPlan;

// Pairs a line of the chart with the figure it should draw, both as pointers to members, so that
// one test body serves every line in the list. A row must pair a line with its own figure, as
// nothing but the test's comparison links the two.
struct LineRow {
  const char* name;
  QLineSeries* PlannerChart::*line;
  std::int32_t ResultRow::*value;
};

QUORVEL_PRINT_ROWS_BY_NAME(LineRow)

class PlannerChartLine : public testing::TestWithParam<LineRow> {};

// The range counts both its ends: 10,000 to 20,000 in steps of 1,000 gives (20,000 - 10,000) /
// 1,000 + 1 = 11 rows, and so 11 points.
TEST_P(PlannerChartLine, HasOnePointPerRowWithTheRowsFigure) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 20000, 1000);
  const std::vector<ResultRow>& rows = planner.Rows();
  ASSERT_EQ(rows.size(), 11u);
  // The parameter's pointer picks the line out of this planner's chart; the loop below applies the
  // other pointer to each row in the same way.
  const QList<QPointF> points = (planner.Chart->*GetParam().line)->points();
  // A fatal check, because the loop below indexes the points by the rows' count and would read
  // past their end if there were fewer.
  ASSERT_EQ(points.size(), static_cast<qsizetype>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Point i must belong to row i, so the order counts as well as the figures. Land and figure
    // are 32-bit integers, which a double holds exactly, so no tolerance is needed.
    EXPECT_EQ(points[static_cast<qsizetype>(i)], QPointF(rows[i].Acres, rows[i].*GetParam().value))
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlannerChartLine,
    testing::Values(LineRow{"Power", &PlannerChart::PowerLine, &ResultRow::Power},
                    LineRow{"LeyLines", &PlannerChart::LeyLinesLine, &ResultRow::LeyLines},
                    LineRow{"Universities", &PlannerChart::UniversitiesLine,
                            &ResultRow::Universities},
                    LineRow{"Libraries", &PlannerChart::LibrariesLine, &ResultRow::Libraries},
                    LineRow{"Houses", &PlannerChart::HousesLine, &ResultRow::Houses}),
    testing_support::NamedAfterRow());

// Checks the plan against a second way to the same figures: the optimiser is run once for each
// size from the window's own settings, with nothing but the land changed.
TEST(PlannerPlan, RowsAreTheSingleRunsOfEverySizeInLandOrder) {
  TForm1 form;
  AttachGrowthPlanner(form);
  // Typed before the plan and left alone until SettingsNow reads it back, so that the plan and the
  // single runs work from the same number.
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 12500, 1000);  // the last step stops short of 12,500
  // Rows are compared only after a plan that ran to its end; one that stopped early could hold
  // fewer.
  ASSERT_EQ(planner.Runs().LastEnd(), JobState::Finished);
  quorvel::OptimiserSettings settings = form.SettingsNow();
  std::vector<ResultRow> expected;
  for (std::int32_t acres : {10000, 11000, 12000}) {
    settings.Acres = acres;
    expected.push_back(quorvel::RowOf(quorvel::RunOptimiser(settings)));
  }
  // Compares whole rows and their order, so a missing, additional or misplaced size fails as
  // surely as a wrong figure.
  EXPECT_EQ(planner.Rows(), expected);
}

// The mark is a line of two points with the same land, 15,000, one at the bottom of the power axis
// and one at its top. The land lies strictly inside the planned range, so it can't be mistaken for
// either end of it.
TEST(PlannerPlan, TheChartMarksThePlayersLandAcrossThePowerAxis) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText("15000");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 20000, 1000);
  const QList<QPointF> mark = planner.Chart->CurrentLandLine->points();
  ASSERT_EQ(mark.size(), 2);
  EXPECT_EQ(mark[0], QPointF(15000, planner.Chart->PowerAxis->min()));
  EXPECT_EQ(mark[1], QPointF(15000, planner.Chart->PowerAxis->max()));
  EXPECT_TRUE(planner.Chart->CurrentLandLine->name().startsWith(QStringLiteral("Tvůj gub")));
  // Every power lies within the axis, so the mark spans the whole line.
  for (const ResultRow& row : planner.Rows()) EXPECT_LE(row.Power, planner.Chart->PowerAxis->max());
  // The land axis begins and ends exactly at the planned range, with no margin.
  EXPECT_EQ(planner.Chart->AcresAxis->min(), 10000);
  EXPECT_EQ(planner.Chart->AcresAxis->max(), 20000);
}

TEST(PlannerPlan, TheTableShowsTheSweepsFieldsUnderCzechHeadings) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 11000, 1000);
  const PlanTableModel& table = *planner.TableModel;
  ASSERT_EQ(table.rowCount(), 2);
  // The second row, 11,000 acres, is the one read back below, so a table that repeated its first
  // row would fail.
  const std::vector<quorvel::ResultField> fields = quorvel::ResultFields(planner.Rows()[1]);
  ASSERT_EQ(table.columnCount(), static_cast<int>(fields.size()));
  for (int column = 0; column < table.columnCount(); ++column) {
    EXPECT_EQ(table.data(table.index(1, column)).toString().toStdString(),
              quorvel::FieldText(fields[static_cast<std::size_t>(column)]))
        << fields[static_cast<std::size_t>(column)].Key;
    EXPECT_EQ(table.headerData(column, Qt::Horizontal).toString(),
              ColumnTitle(fields[static_cast<std::size_t>(column)].Key));
  }
  // The loop takes its headings from ColumnTitle; these literals hold ColumnTitle itself to the
  // Czech words, and the fields to their places.
  EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Akry"));
  EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Síla"));
  EXPECT_EQ(table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Siločáry"));
}

// A land whose search found no mix (10,000 acres with 71,984 people who are
// no mages) is no row of zeros: it says so where its power would be, keeps
// its land and the candidates evaluated, and tells why on hovering.
TEST(PlannerPlan, ALandWithoutAMixSaysSoInTheTable) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit2->setText("150");  // the lairs are drawn at start
  form.CheckBox7->setChecked(true);
  form.SpinEdit5->setText("71984");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 11000, 1000);
  const PlanTableModel& table = *planner.TableModel;
  ASSERT_EQ(table.rowCount(), 2);
  const ResultRow& without = planner.Rows()[0];
  // The two checks make sure the settings give one land without a mix and one with, or the
  // comparisons below would prove nothing.
  ASSERT_FALSE(without.HasResult());
  ASSERT_TRUE(planner.Rows()[1].HasResult());
  const auto columns = quorvel::InRowOrder(quorvel::Shown::PlannerTable);
  ASSERT_EQ(table.columnCount(), static_cast<int>(columns.size()));
  for (int column = 0; column < table.columnCount(); ++column) {
    const quorvel::ResultFigure& figure = *columns[static_cast<std::size_t>(column)];
    const std::string shown = table.data(table.index(0, column)).toString().toStdString();
    if (figure.Key == "acres" || figure.Key == "thousands" || figure.Key == "evaluations") {
      EXPECT_EQ(shown, std::to_string(figure.NumberOf(without))) << figure.Key;
    } else if (figure.Key == "power") {
      EXPECT_EQ(shown, "bez výsledku");
    } else {
      EXPECT_EQ(shown, "") << figure.Key;
    }
    // The reason shows in every column of the row without a mix. The row with one returns an
    // invalid variant, which means no hint at all, not an empty one.
    EXPECT_EQ(table.data(table.index(0, column), Qt::ToolTipRole).toString(),
              QStringLiteral("Hledání nenašlo žádnou skladbu budov , která by mágům dala sílu ."));
    EXPECT_FALSE(table.data(table.index(1, column), Qt::ToolTipRole).isValid());
  }
  // Shows that a search did take place, so the count compared above is more than a zero left from
  // the start.
  EXPECT_GT(without.Evaluations, 0);
}

// The range is kept as text, as it is typed, so that a row can hold an empty field, letters or a
// number too large for 32 bits.
struct BadRangeRow {
  const char* name;
  const char* from;
  const char* to;
  const char* step;
};

QUORVEL_PRINT_ROWS_BY_NAME(BadRangeRow)

class PlannerBadRange : public testing::TestWithParam<BadRangeRow> {};

// The state is read straight after the click, without waiting. No run under way and no last end
// together rule out both a run still going and one already over. The message list must hold the
// refusal exactly once.
TEST_P(PlannerBadRange, IsRefusedInCzechAndStartsNothing) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  testing_support::TypeRange(planner, GetParam().from, GetParam().to, GetParam().step);
  planner.ComputeButton->click();
  EXPECT_FALSE(planner.Runs().UnderWay());
  EXPECT_EQ(planner.Runs().LastEnd(), std::nullopt);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<QString>{QStringLiteral("Chybné zadání , zadej znova !")});
}

// Each row breaks one rule and keeps the other fields valid. 9999 and 500001 lie one outside the
// limits, and 99999999999 exceeds 2,147,483,647, the largest signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PlannerBadRange,
    testing::Values(BadRangeRow{"FromAboveTo", "60000", "50000", "1000"},
                    BadRangeRow{"FromBelowTheSmallestLand", "9999", "50000", "1000"},
                    BadRangeRow{"ToBeyondTheLargestLand", "10000", "500001", "1000"},
                    BadRangeRow{"StepOfZero", "10000", "50000", "0"},
                    BadRangeRow{"NegativeStep", "10000", "50000", "-1000"},
                    BadRangeRow{"FromNoNumber", "abc", "50000", "1000"},
                    BadRangeRow{"StepEmpty", "10000", "50000", ""},
                    BadRangeRow{"ToBeyond32Bits", "10000", "99999999999", "1000"}),
    testing_support::NamedAfterRow());

}  // namespace
