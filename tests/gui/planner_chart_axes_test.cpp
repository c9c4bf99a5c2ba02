// The growth planner's chart as a player reads it: no axes before the first
// plan, an acres axis over the plan alone, the player's land marked only
// where it falls within the plan and then in view, the power and the houses
// apart although both grow with the land, every line clear of the acres axis
// and in a colour that stands out, and a plan of one size drawn as points.

#include <gtest/gtest.h>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <cmath>
#include <vector>

#include "app/companion/chart_look.h"
#include "app/planner/planner_chart.h"
#include "chart_rows.h"
#include "contrast_ratio.h"
#include "row_names.h"

namespace {

using quorvel::LandRange;
using testing_support::GrowingRows;

void Plan(PlannerChart& chart, const LandRange& range, std::int32_t land) {
  chart.StartPlan(range, land);
  chart.AddRows(GrowingRows(range));
  chart.ShowAllRows();
}

// Shown off screen at the size of a saved picture, so that the legend is laid out.
void ShowOffScreen(PlannerChart& chart) {
  chart.setAttribute(Qt::WA_DontShowOnScreen);
  chart.resize(1000, 600);
  chart.show();
  QCoreApplication::processEvents();
}

bool NamedInTheLegend(PlannerChart& chart, QLineSeries* line) {
  ShowOffScreen(chart);
  const QList<QLegendMarker*> markers = chart.chart()->legend()->markers(line);
  return !markers.isEmpty() && markers.front()->isVisible();
}

TEST(PlannerChartAxes, BeforeTheFirstPlanNoAxisIsShown) {
  PlannerChart chart;
  EXPECT_FALSE(chart.AcresAxis->isVisible());
  EXPECT_FALSE(chart.PowerAxis->isVisible());
  EXPECT_FALSE(chart.BuildingsAxis->isVisible());
  EXPECT_EQ(chart.CurrentLandLine->count(), 0);
  EXPECT_FALSE(NamedInTheLegend(chart, chart.CurrentLandLine));
}

TEST(PlannerChartAxes, TheValueAxesWaitForTheFirstRows) {
  PlannerChart chart;
  chart.StartPlan(LandRange{20000, 30000, 1000}, 20000);
  EXPECT_TRUE(chart.AcresAxis->isVisible());
  EXPECT_FALSE(chart.PowerAxis->isVisible());
  EXPECT_FALSE(chart.BuildingsAxis->isVisible());
  chart.AddRows(GrowingRows(LandRange{20000, 21000, 1000}));
  chart.ShowAllRows();
  EXPECT_TRUE(chart.PowerAxis->isVisible());
  EXPECT_TRUE(chart.BuildingsAxis->isVisible());
}

struct MarkRow {
  const char* name;
  LandRange range;
  std::int32_t land;
  bool marked;
};

QUORVEL_PRINT_ROWS_BY_NAME(MarkRow)

class PlannerChartMark : public testing::TestWithParam<MarkRow> {};

TEST_P(PlannerChartMark, TheAcresAxisSpansThePlanAndTheMarkIsDrawnOnlyWithinIt) {
  const MarkRow& row = GetParam();
  PlannerChart chart;
  Plan(chart, row.range, row.land);
  EXPECT_EQ(chart.AcresAxis->min(), row.range.From);
  EXPECT_EQ(chart.AcresAxis->max(), row.range.To);
  EXPECT_EQ(NamedInTheLegend(chart, chart.CurrentLandLine), row.marked);
  if (row.marked) {
    ASSERT_EQ(chart.CurrentLandLine->count(), 2);
    EXPECT_EQ(chart.CurrentLandLine->at(0), QPointF(row.land, chart.PowerAxis->min()));
    EXPECT_EQ(chart.CurrentLandLine->at(1), QPointF(row.land, chart.PowerAxis->max()));
  } else {
    EXPECT_EQ(chart.CurrentLandLine->count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lands, PlannerChartMark,
    testing::Values(MarkRow{"FarAboveThePlan", LandRange{20000, 30000, 1000}, 500000, false},
                    MarkRow{"BelowThePlan", LandRange{20000, 30000, 1000}, 10000, false},
                    MarkRow{"AtTheStart", LandRange{20000, 30000, 1000}, 20000, true},
                    MarkRow{"Within", LandRange{20000, 30000, 1000}, 24500, true},
                    MarkRow{"AtTheEnd", LandRange{20000, 30000, 1000}, 30000, true}),
    testing_support::NamedAfterRow());

// How many rows of the plot area's left edge show the mark's white.
int WhiteRowsAtTheLeftEdge(PlannerChart& chart) {
  ShowOffScreen(chart);
  const QImage picture = chart.grab().toImage();
  const QRect area = chart.chart()->plotArea().toAlignedRect();
  int white = 0;
  for (int y = area.top() + 1; y < area.bottom(); ++y) {
    for (int x = area.left() - 1; x <= area.left() + 2; ++x) {
      const QColor colour = picture.pixelColor(x, y);
      if (colour.red() >= 230 && colour.green() >= 230 && colour.blue() >= 230) {
        ++white;
        break;
      }
    }
  }
  return white;
}

TEST(PlannerChartAxes, TheMarkAtTheStartOfThePlanIsInView) {
  const LandRange range{20000, 30000, 1000};
  PlannerChart marked;
  Plan(marked, range, 20000);
  PlannerChart unmarked;
  Plan(unmarked, range, 500000);
  const int height = static_cast<int>(marked.chart()->plotArea().height());
  EXPECT_GE(WhiteRowsAtTheLeftEdge(marked), height / 3);
  // The axis at that edge is no white line of its own to be taken for it.
  EXPECT_LE(WhiteRowsAtTheLeftEdge(unmarked), height / 20);
}

struct ApartRow {
  const char* name;
  LandRange range;
};

QUORVEL_PRINT_ROWS_BY_NAME(ApartRow)

class PlannerChartApart : public testing::TestWithParam<ApartRow> {};

// Each line's height as a share of the chart's.
TEST_P(PlannerChartApart, ThePowerAndTheHousesLieApart) {
  PlannerChart chart;
  Plan(chart, GetParam().range, 50000);
  ASSERT_EQ(chart.PowerLine->count(), chart.HousesLine->count());
  for (int i = 0; i < chart.PowerLine->count(); ++i) {
    const qreal power = chart.PowerLine->at(i).y() / chart.PowerAxis->max();
    const qreal houses = chart.HousesLine->at(i).y() / chart.BuildingsAxis->max();
    EXPECT_GE(power - houses, 0.2) << "at " << chart.PowerLine->at(i).x();
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, PlannerChartApart,
                         testing::Values(ApartRow{"From20kTo30k", LandRange{20000, 30000, 1000}},
                                         ApartRow{"From10kTo20k", LandRange{10000, 20000, 500}},
                                         ApartRow{"From250kTo500k",
                                                  LandRange{250000, 500000, 5000}}),
                         testing_support::NamedAfterRow());

struct LineColourRow {
  const char* name;
  QLineSeries* PlannerChart::*line;
};

QUORVEL_PRINT_ROWS_BY_NAME(LineColourRow)

class PlannerChartLineColour : public testing::TestWithParam<LineColourRow> {};

TEST_P(PlannerChartLineColour, StandsOutOnTheChartsBlue) {
  PlannerChart chart;
  const QColor line = (chart.*GetParam().line)->pen().color();
  const QColor background = chart.chart()->backgroundBrush().color();
  EXPECT_GE(testing_support::ContrastRatio(line, background), testing_support::kGraphicsContrast)
      << line.name().toStdString() << " on " << background.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlannerChartLineColour,
    testing::Values(LineColourRow{"Power", &PlannerChart::PowerLine},
                    LineColourRow{"LeyLines", &PlannerChart::LeyLinesLine},
                    LineColourRow{"Universities", &PlannerChart::UniversitiesLine},
                    LineColourRow{"Libraries", &PlannerChart::LibrariesLine},
                    LineColourRow{"Houses", &PlannerChart::HousesLine},
                    LineColourRow{"PlayersLand", &PlannerChart::CurrentLandLine}),
    testing_support::NamedAfterRow());

// Both run low on the buildings' axis, side by side: they differ in
// lightness too, for a reader who does not tell the hues apart.
TEST(PlannerChartColours, LeyLinesAndUniversitiesAreToldApart) {
  PlannerChart chart;
  EXPECT_GE(testing_support::ContrastRatio(chart.LeyLinesLine->pen().color(),
                                           chart.UniversitiesLine->pen().color()),
            1.5);
}

// How high a point stands above the acres axis, as a share of the plot's
// height.
qreal HeightInThePlot(PlannerChart& chart, QLineSeries* line, const QPointF& point) {
  const QRectF area = chart.chart()->plotArea();
  return (area.bottom() - chart.chart()->mapToPosition(point, line).y()) / area.height();
}

// A line that keeps within a hundredth of the height lies on the axis and
// cannot be read; the libraries, a hundredth of the houses, did.
TEST(PlannerChartHeights, EveryLineRisesClearOfTheAcresAxis) {
  PlannerChart chart;
  Plan(chart, LandRange{10000, 60000, 1000}, 50000);
  ShowOffScreen(chart);
  for (QLineSeries* line : {chart.PowerLine, chart.LeyLinesLine, chart.UniversitiesLine,
                            chart.LibrariesLine, chart.HousesLine}) {
    const QPointF highest = line->at(line->count() - 1);
    EXPECT_GE(HeightInThePlot(chart, line, highest), 0.1) << line->name().toStdString();
  }
}

// The labels write counts: a tick between two whole numbers would be
// labelled with one of them. The ticks run from 0 at one step.
TEST(PlannerChartHeights, EveryValueAxisTicksAtAWholeStep) {
  const LandRange range{10000, 12000, 1000};
  std::vector<quorvel::ResultRow> rows = GrowingRows(range);
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].Libraries = static_cast<std::int32_t>(6 + i);
  PlannerChart chart;
  chart.StartPlan(range, 50000);
  chart.AddRows(rows);
  chart.ShowAllRows();
  for (QCategoryAxis* axis : {chart.PowerAxis, chart.BuildingsAxis, chart.LibrariesAxis}) {
    const std::string name = axis->titleText().toStdString();
    const QList<qreal> ticks = TickValues(*axis);
    ASSERT_GE(ticks.size(), 3) << name;
    EXPECT_EQ(ticks.front(), 0) << name;
    const qreal step = ticks[1] - ticks[0];
    EXPECT_EQ(step, std::floor(step)) << name << " steps by " << step;
    for (qsizetype i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], step) << name;
    EXPECT_LE(ticks.back(), axis->max()) << name;
  }
}

struct AcresTicksRow {
  const char* name;
  LandRange range;
  std::vector<qreal> ticks;
};

QUORVEL_PRINT_ROWS_BY_NAME(AcresTicksRow)

class PlannerChartAcresTicks : public testing::TestWithParam<AcresTicksRow> {};

// At round lands, as a player counts them, not at quarters of the plan's
// span (56 250, 62 500, 68 750).
TEST_P(PlannerChartAcresTicks, StandAtRoundLands) {
  PlannerChart chart;
  Plan(chart, GetParam().range, 50000);
  const QList<qreal> ticks = TickValues(*chart.AcresAxis);
  EXPECT_EQ(std::vector<qreal>(ticks.begin(), ticks.end()), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlannerChartAcresTicks,
    testing::Values(
        AcresTicksRow{"TheDefaultRangeOf50k",
                      LandRange{50000, 75000, 1000},
                      {50000, 55000, 60000, 65000, 70000, 75000}},
        AcresTicksRow{"AnOddStart", LandRange{13700, 21900, 100}, {15000, 17500, 20000}},
        AcresTicksRow{"EveryLand", LandRange{10000, 500000, 1000}, {200000, 400000}},
        AcresTicksRow{
            "OneSize", LandRange{20000, 20000, 1000}, {19500, 19750, 20000, 20250, 20500}}),
    testing_support::NamedAfterRow());

TEST(PlannerChartHeights, TheLibrariesAxisIsNamedInTheirColour) {
  PlannerChart chart;
  Plan(chart, LandRange{10000, 60000, 1000}, 50000);
  EXPECT_TRUE(chart.LibrariesLine->attachedAxes().contains(chart.LibrariesAxis));
  EXPECT_EQ(chart.LibrariesAxis->titleText(), QStringLiteral("Knihovny"));
  EXPECT_EQ(chart.LibrariesAxis->labelsColor(), chart.LibrariesLine->pen().color());
  EXPECT_TRUE(chart.LibrariesAxis->isVisible());
}

// The colours of the picture within a few pixels of where the point lies.
bool ColourNear(const QImage& picture, QPoint at, const QColor& colour) {
  for (int y = at.y() - 2; y <= at.y() + 2; ++y) {
    for (int x = at.x() - 2; x <= at.x() + 2; ++x) {
      const QColor seen = picture.pixelColor(x, y);
      if (std::abs(seen.red() - colour.red()) <= 8 &&
          std::abs(seen.green() - colour.green()) <= 8 &&
          std::abs(seen.blue() - colour.blue()) <= 8) {
        return true;
      }
    }
  }
  return false;
}

TEST(PlannerChartOneSize, DrawsEachLinesPointWhereItLies) {
  PlannerChart chart;
  // The player's land lies outside, so that no mark crosses the points.
  Plan(chart, LandRange{20000, 20000, 1000}, 500000);
  ShowOffScreen(chart);
  const QImage picture = chart.grab().toImage();
  for (QLineSeries* line : {chart.PowerLine, chart.LeyLinesLine, chart.UniversitiesLine,
                            chart.LibrariesLine, chart.HousesLine}) {
    ASSERT_EQ(line->count(), 1) << line->name().toStdString();
    const QPoint at = chart.mapFromScene(chart.chart()->mapToPosition(line->at(0), line));
    EXPECT_TRUE(ColourNear(picture, at, line->pen().color()))
        << line->name().toStdString() << " at " << at.x() << "," << at.y();
  }
}

}  // namespace
