// The growth planner's chart on its own: a line holds a point per row up to
// its limit, and a longer plan is drawn with evenly spaced rows, its first
// and last among them, on axes that hold every row.

#include <gtest/gtest.h>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <vector>

#include "app/planner/planner_chart.h"
#include "chart_rows.h"
#include "row_names.h"

namespace {

using quorvel::LandRange;
using quorvel::ResultRow;
using testing_support::GrowingRows;

// Hands the rows over in batches, as the window's deliveries do.
void AddInBatches(PlannerChart& chart, const std::vector<ResultRow>& rows) {
  constexpr std::size_t kBatch = 997;
  for (std::size_t start = 0; start < rows.size(); start += kBatch) {
    const auto first = rows.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = first + static_cast<std::ptrdiff_t>(std::min(kBatch, rows.size() - start));
    chart.AddRows(std::vector<ResultRow>(first, end));
  }
  chart.ShowAllRows();
}

struct ThinningRow {
  const char* name;
  LandRange range;
  std::int64_t points;   // on each line
  std::int32_t spacing;  // acres between neighbouring points, the last pair aside
};

QUORVEL_PRINT_ROWS_BY_NAME(ThinningRow)

class PlannerChartThinning : public testing::TestWithParam<ThinningRow> {};

TEST_P(PlannerChartThinning, DrawsEvenlySpacedRowsFirstAndLastIncluded) {
  const LandRange range = GetParam().range;
  const std::vector<ResultRow> rows = GrowingRows(range, 1);  // the highest power is not drawn
  PlannerChart chart;
  chart.StartPlan(range, 50000);
  AddInBatches(chart, rows);

  const QList<QPointF> points = chart.HousesLine->points();
  ASSERT_EQ(points.size(), GetParam().points);
  EXPECT_LE(points.size(), PlannerChart::kMostPointsPerLine);
  EXPECT_EQ(points.front(), QPointF(rows.front().Acres, rows.front().Houses));
  EXPECT_EQ(points.back(), QPointF(rows.back().Acres, rows.back().Houses));
  for (qsizetype i = 1; i + 1 < points.size(); ++i) {
    ASSERT_EQ(points[i].x() - points[i - 1].x(), GetParam().spacing) << i;
    ASSERT_EQ(points[i].y(), static_cast<std::int32_t>(points[i].x()) / 2) << i;  // a row's own
  }
  EXPECT_GE(chart.PowerAxis->max(), rows[1].Power);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlannerChartThinning,
    testing::Values(ThinningRow{"AtTheLimitEveryRow", LandRange{10000, 29999, 1}, 20000, 1},
                    ThinningRow{"OneBeyondTheLimitEveryOther", LandRange{10000, 30000, 1}, 10001,
                                2},
                    ThinningRow{"EveryAcreFrom10kTo500k", LandRange{10000, 500000, 1}, 19601, 25},
                    ThinningRow{"LastRowOffTheStride", LandRange{10000, 500007, 7}, 17502, 28}),
    testing_support::NamedAfterRow());

TEST(PlannerChart, EveryLineHoldsTheSameRowsAndTheMarkIsThePlayersLand) {
  const LandRange range{10000, 60000, 1000};
  const std::vector<ResultRow> rows = GrowingRows(range, 3);
  PlannerChart chart;
  chart.StartPlan(range, 42000);
  AddInBatches(chart, rows);
  for (QLineSeries* line : {chart.PowerLine, chart.LeyLinesLine, chart.UniversitiesLine,
                            chart.LibrariesLine, chart.HousesLine}) {
    EXPECT_EQ(line->count(), static_cast<int>(rows.size())) << line->name().toStdString();
  }
  EXPECT_EQ(chart.PowerLine->at(3), QPointF(rows[3].Acres, rows[3].Power));
  EXPECT_EQ(chart.CurrentLandLine->at(0).x(), 42000);
  EXPECT_EQ(chart.CurrentLandLine->at(1).y(), chart.PowerAxis->max());
}

// Every line of the chart drawn in the colour of the named one: the named
// line and those that go on after a gap.
std::vector<QLineSeries*> LinesDrawnAs(PlannerChart& chart, QLineSeries* named) {
  std::vector<QLineSeries*> lines;
  for (QAbstractSeries* series : chart.chart()->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (line != nullptr && line->pen() == named->pen()) lines.push_back(line);
  }
  return lines;
}

struct GapRow {
  const char* name;
  std::vector<std::size_t> withoutAMix;  // the rows whose lands have none
  std::size_t lines;                     // the runs of rows with one
};

QUORVEL_PRINT_ROWS_BY_NAME(GapRow)

class PlannerChartGaps : public testing::TestWithParam<GapRow> {};

// A land without a mix is no point at zero, which would pass for a mix:
// each line breaks there and goes on after it, with one name in the legend.
TEST_P(PlannerChartGaps, LeaveTheLandsWithoutAMixOutOfEveryLine) {
  const LandRange range{10000, 20000, 1000};
  std::vector<ResultRow> rows = GrowingRows(range);
  std::vector<double> gaps;
  for (const std::size_t row : GetParam().withoutAMix) {
    rows[row] = ResultRow{.Acres = rows[row].Acres, .Evaluations = 1155};
    gaps.push_back(rows[row].Acres);
  }
  PlannerChart chart;
  chart.StartPlan(range, 50000);
  AddInBatches(chart, rows);
  for (QLineSeries* named : {chart.PowerLine, chart.LeyLinesLine, chart.UniversitiesLine,
                             chart.LibrariesLine, chart.HousesLine}) {
    const std::string name = named->name().toStdString();
    const std::vector<QLineSeries*> lines = LinesDrawnAs(chart, named);
    EXPECT_EQ(lines.size(), GetParam().lines) << name;
    std::size_t points = 0;
    for (QLineSeries* line : lines) {
      ASSERT_GT(line->count(), 0) << name;
      points += static_cast<std::size_t>(line->count());
      // No line runs across a land without a mix.
      for (const double gap : gaps) {
        EXPECT_FALSE(line->at(0).x() <= gap && gap <= line->at(line->count() - 1).x())
            << name << " across " << gap;
      }
      if (line != named) {
        for (QLegendMarker* marker : chart.chart()->legend()->markers(line)) {
          EXPECT_FALSE(marker->isVisible()) << name;
        }
      }
    }
    EXPECT_EQ(points, rows.size() - gaps.size()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Lands, PlannerChartGaps,
                         testing::Values(GapRow{"None", {}, 1},
                                         GapRow{"TheFirstLands", {0, 1, 2}, 1},
                                         GapRow{"OneInTheMiddle", {5}, 2},
                                         GapRow{"TwoApart", {2, 7}, 3},
                                         GapRow{"TheLastLand", {10}, 1}),
                         testing_support::NamedAfterRow());

TEST(PlannerChartGaps, ANewPlanTakesTheLinesAfterAGapAway) {
  const LandRange range{10000, 20000, 1000};
  std::vector<ResultRow> rows = GrowingRows(range);
  rows[5] = ResultRow{.Acres = rows[5].Acres};
  PlannerChart chart;
  chart.StartPlan(range, 50000);
  AddInBatches(chart, rows);
  ASSERT_EQ(LinesDrawnAs(chart, chart.PowerLine).size(), 2u);
  chart.StartPlan(range, 50000);
  AddInBatches(chart, GrowingRows(range));
  EXPECT_EQ(LinesDrawnAs(chart, chart.PowerLine).size(), 1u);
  EXPECT_EQ(chart.PowerLine->count(), static_cast<int>(range.Count()));
}

}  // namespace
