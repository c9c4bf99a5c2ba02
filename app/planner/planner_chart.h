#pragma once
// The growth planner's chart: the best power against acres on the left axis,
// and ley lines, universities and houses against acres on the right, the
// libraries, far fewer, on a right axis of their own; each point a row of
// the plan with the row's own figures, and the player's land (named with its
// acres in the legend) marked by a vertical line where it lies within the
// plan. The acres axis spans the plan; the power fills the height, the
// buildings its lower half and the libraries three quarters, so that lines
// of different axes are told apart. A plan of one size shows its points as
// dots. A land whose search found no mix is a gap in every line, not a
// point at zero, which would pass for a mix. Before the first plan the chart
// shows no axes.
//
// Every row is a point of each line for plans of up to kMostPointsPerLine
// sizes. A longer plan (every acre from 10,000 to 500,000 is 490,001 sizes)
// is drawn with every k-th row, the first and the last always among them,
// k just large enough to keep a line within the limit: a line's every redraw
// costs time in proportion to its points, and beyond a few points per
// pixel more points add nothing to see. The table keeps every row.

#include <QChartView>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "services/growth_plan.h"
#include "services/result_row.h"

class QLineSeries;
class QCategoryAxis;

namespace quorvel {
struct ResultFigure;
}  // namespace quorvel

class PlannerChart : public QChartView {
  Q_OBJECT

 public:
  static constexpr std::int64_t kMostPointsPerLine = 20000;

  explicit PlannerChart(QWidget* parent = nullptr);

  // Empties every line for a plan over the range and marks the player's land.
  void StartPlan(const quorvel::LandRange& range, std::int32_t currentLand);

  // The plan's next rows, in land order. The lines are redrawn with them
  // when due: the more points, the rarer the redraw, so that the window
  // spends at most about a fifth of its time on it.
  void AddRows(const std::vector<quorvel::ResultRow>& rows);

  // Every point added so far on the lines, at once: for a plan's end.
  void ShowAllRows();

  // The chart as it stands, drawn afresh at the given size (not a scaled
  // copy of the one on the screen), with the title above it.
  QImage Picture(QSize size, const QString& title = QString()) const;

  // The lines and axes, for whoever reads the chart back: a line for each
  // figure the result-figure table draws in the planner's chart.
  QLineSeries* PowerLine;
  QLineSeries* LeyLinesLine;
  QLineSeries* UniversitiesLine;
  QLineSeries* LibrariesLine;
  QLineSeries* HousesLine;
  // "Tvůj gub ( 50 000 )": in the chart only while the land lies within the
  // plan.
  QLineSeries* CurrentLandLine;
  // Value axes that name their ticks (chart_look.h).
  QCategoryAxis* AcresAxis;
  QCategoryAxis* PowerAxis;
  QCategoryAxis* BuildingsAxis;
  QCategoryAxis* LibrariesAxis;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A figure's lines and the points they show: the points are kept here and
  // handed to the lines whole, which redraws each once per batch of rows
  // instead of once per point. Each run of lands with a mix is a line of its
  // own: the first is the named one, the later ones (after a land without a
  // mix) share its look and have no entry in the legend.
  // A value axis, the share of the chart's height its lines may take, and
  // the highest figure of the plan's rows on it so far.
  struct ValueScale {
    QCategoryAxis* axis;
    qreal share;
    std::int64_t highest;
  };
  struct Figure {
    QLineSeries* line;
    const quorvel::ResultFigure* figure;
    QList<QList<QPointF>> runs;
    ValueScale* scale;
    std::vector<QLineSeries*> laterLines;  // the chart owns them
  };

  // The line of the figure a row's field holds.
  QLineSeries* LineOf(std::int32_t quorvel::ResultRow::*field) const;
  QLineSeries* AddLine(const QString& name, const QColor& colour, int width, QCategoryAxis* axis);
  bool IsDrawn(std::int64_t rowIndex) const;
  // The line of a figure's run: the named one for the first run.
  QLineSeries* LineOfRun(Figure& figure, qsizetype run);
  void RemoveLaterLines();
  void FitValueAxes();
  // Each axis in view once it has a range of the plan's own.
  void ShowAxes();
  bool MarksCurrentLand() const;
  void PlaceCurrentLand();
  void CopyPlanOf(const PlannerChart& other);

  std::array<ValueScale, 3> scales_;  // the power, the buildings, the libraries
  std::vector<Figure> figures_;
  std::int32_t currentLand_ = 0;
  std::int32_t planFrom_ = 0;
  std::int32_t planTo_ = 0;
  bool planned_ = false;  // a plan has started
  std::int64_t rowsExpected_ = 0;
  std::int64_t rowsAdded_ = 0;
  std::int64_t stride_ = 1;  // every stride_-th row is drawn
  bool startsRun_ = true;    // the next row drawn begins a run: none before, or a gap

  // When the lines were last redrawn, and how long the next redraw waits.
  QElapsedTimer sinceShown_;
  qint64 pauseMilliseconds_ = 0;
  qint64 lastPaintMilliseconds_ = 0;
};
