// The planner's table shows every figure whole, however few rows a plan has:
// each column is at least as wide as its heading and its widest figure.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "app/planner/planner_table.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

struct TableRangeRow {
  const char* name;
  std::int32_t from;
  std::int32_t to;
  std::int32_t step;
};

QUORVEL_PRINT_ROWS_BY_NAME(TableRangeRow)

class PlannerTableWidths : public testing::TestWithParam<TableRangeRow> {};

TEST_P(PlannerTableWidths, EveryColumnHoldsItsHeadingAndItsWidestFigure) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = testing_support::OpenPlanner(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
  testing_support::RunPlan(planner, GetParam().from, GetParam().to, GetParam().step);
  QCoreApplication::processEvents();
  const QTableView& table = *planner.Table;
  // The view cuts a figure short when its width, to a fraction of a pixel,
  // exceeds the room the cell gives it.
  const QFontMetricsF cells(table.font());
  const QFontMetrics headings(table.horizontalHeader()->font());
  // A cell writes its text within a margin on each side, as the style
  // gives it, and its grid line takes a pixel.
  const int margins =
      2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
  const int grid = table.showGrid() ? 1 : 0;
  const PlanTableModel& model = *planner.TableModel;
  for (int column = 0; column < model.columnCount(); ++column) {
    int needed = headings.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString figure = model.data(model.index(row, column)).toString();
      const int width = static_cast<int>(std::ceil(cells.horizontalAdvance(figure)));
      needed = std::max(needed, width + margins + grid);
    }
    EXPECT_GE(table.columnWidth(column), needed)
        << model.headerData(column, Qt::Horizontal).toString().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, PlannerTableWidths,
                         testing::Values(TableRangeRow{"OneSizeOf500k", 500000, 500000, 1000},
                                         TableRangeRow{"SevenSizesFrom20k", 20000, 26000, 1000},
                                         TableRangeRow{"ElevenSizesFrom490k", 490000, 500000, 1000},
                                         TableRangeRow{"FiftySizesUpTo500k", 10000, 500000, 10000}),
                         testing_support::NamedAfterRow());

}  // namespace
