#include "planner_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/companion/chart_look.h"
#include "app/companion/companion_style.h"
#include "app/companion/grouped_text.h"
#include "platform/fonts.h"
#include "platform/system_colours.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/result_figure_table.h"

namespace {

namespace words = quorvel::words;
using quorvel::FigureOf;
using quorvel::ResultFigure;
using quorvel::ResultRow;

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The lines are redrawn at least this far apart, and at least four times
// as far apart as the last redraw took.
constexpr qint64 kShortestPauseMilliseconds = 100;
constexpr qint64 kPausePerMillisecondDrawn = 4;

// Colours that stand out on the window's blue (at least 3:1 against it, as
// lines and markers need to be seen), one per line, and told apart from each
// other by hue: the buildings, which share an axis, each in a colour of its
// own family, and the first two (ley lines and universities) also apart in
// lightness.
QColor PowerColour() { return platform::clYellow(); }
QColor LibrariesColour() { return QColor(255, 165, 0); }
const std::vector<QColor>& BuildingColours() {
  static const std::vector<QColor> colours{QColor(0, 255, 0), QColor(255, 128, 255),
                                           QColor(210, 210, 210)};
  return colours;
}

// The share of the chart's height the lines of an axis may take: the power
// runs over the whole height, the buildings only over the lower half. Both
// grow with the land, so on two axes scaled alike the power and the houses
// would lie on top of each other. The libraries, a hundredth of the houses,
// would lie on the acres axis on the buildings' scale: they have an axis of
// their own, and run between the buildings and the power.
constexpr qreal kPowerShare = 1.0;
constexpr qreal kBuildingsShare = 0.5;
constexpr qreal kLibrariesShare = 0.75;
// The scales by their place among the chart's: the power, the buildings,
// the libraries.
constexpr std::size_t kPowerScale = 0;
constexpr std::size_t kBuildingsScale = 1;
constexpr std::size_t kLibrariesScale = 2;

// How a line looks here: its colour, its width and the scale it is read
// against.
struct LineLook {
  QColor colour;
  int width;
  std::size_t scale;
};

// The looks of the lines of the figures the result-figure table draws in the
// chart, in their order: the power over the whole height on a scale of its
// own, the libraries on theirs, and every other figure on the buildings'
// scale, each in the next of the buildings' colours.
std::vector<LineLook> LineLooks(std::span<const ResultFigure* const> figures) {
  std::vector<LineLook> looks;
  std::size_t nextColour = 0;
  for (const ResultFigure* figure : figures) {
    if (figure == &FigureOf(&ResultRow::Power)) {
      looks.push_back({PowerColour(), 3, kPowerScale});
    } else if (figure == &FigureOf(&ResultRow::Libraries)) {
      looks.push_back({LibrariesColour(), 2, kLibrariesScale});
    } else if (nextColour < BuildingColours().size()) {
      looks.push_back({BuildingColours()[nextColour++], 2, kBuildingsScale});
    } else {
      throw std::logic_error("the planner's chart has no colour left for a line");
    }
  }
  return looks;
}

// The power's line is the mages' power, as "Co postavit" calls it.
std::string_view LineName(const ResultFigure& figure) {
  return &figure == &FigureOf(&ResultRow::Power) ? words::kMagesPower : figure.Name;
}

// A top a little above the highest value, so that the line does not run
// along the chart's edge and keeps to its share. The top stays where the
// share puts it, not at a rounder number above, which would shift the lines
// of one axis towards those of another; the ticks and grid lines lie at a
// round step from 0 instead.
qreal TopFor(std::int64_t highest, qreal share) {
  return std::max<qreal>(1, static_cast<qreal>(highest) * 1.05 / share);
}

// A value axis from 0 to the top, its ticks at a round step.
void SetValueRange(QCategoryAxis& axis, qreal top) { SetTickedRange(axis, 0, top, TickStep(top)); }

// The acres axis over the lands, its ticks at round lands (55 000, 60 000)
// rather than at quarters of the span (56 250, 62 500).
void SetAcresRange(QCategoryAxis& axis, qreal from, qreal to) {
  SetTickedRange(axis, from, to, TickStep(to - from));
}

// A plan of one size still gets an axis of some width, the size in its middle.
constexpr qreal kSingleSizeHalfWidth = 500;

// The legend's name for the mark: the land it marks, which is the land of
// the plan's settings and may since have changed in the main window.
QString YourLandName(std::int32_t land) {
  return Name(words::kYourLandLine) + QStringLiteral(" ( ") + GroupedText(land) +
         QStringLiteral(" )");
}

}  // namespace

// Made with its chart: a view made without one makes a chart of its own,
// which a later setChart would release to no owner.
PlannerChart::PlannerChart(QWidget* parent) : QChartView(NewCompanionChart(), parent) {
  QChart* chart = this->chart();  // the view owns it
  setRenderHint(QPainter::Antialiasing);
  // A picture, not a control: it takes no focus, which it could not show.
  setFocusPolicy(Qt::NoFocus);
  setBackgroundBrush(platform::clBlue());

  AcresAxis = NewCountAxis(Name(FigureOf(&ResultRow::Acres).Name));
  PowerAxis = NewCountAxis(Name(FigureOf(&ResultRow::Power).Name));
  BuildingsAxis = NewCountAxis(Name(words::kBuildingsAxis));
  LibrariesAxis = NewCountAxis(Name(FigureOf(&ResultRow::Libraries).Name));
  chart->addAxis(AcresAxis, Qt::AlignBottom);
  chart->addAxis(PowerAxis, Qt::AlignLeft);
  chart->addAxis(BuildingsAxis, Qt::AlignRight);
  chart->addAxis(LibrariesAxis, Qt::AlignRight);
  // One grid, the power's: a second one at other heights only confuses.
  BuildingsAxis->setGridLineVisible(false);
  LibrariesAxis->setGridLineVisible(false);
  // The libraries' axis speaks in their line's colour, so that the line is
  // read against it and not against "Budovy".
  LibrariesAxis->setTitleBrush(LibrariesColour());
  LibrariesAxis->setLabelsColor(LibrariesColour());
  // The player's land may lie at either end of the plan, right on the line
  // of an axis: those lines are faint, so that the mark stays in view.
  for (QCategoryAxis* axis : {PowerAxis, BuildingsAxis, LibrariesAxis}) {
    axis->setLinePenColor(ChartGridColour());
  }
  scales_ = {ValueScale{PowerAxis, kPowerShare, 0}, ValueScale{BuildingsAxis, kBuildingsShare, 0},
             ValueScale{LibrariesAxis, kLibrariesShare, 0}};
  for (ValueScale& scale : scales_) SetValueRange(*scale.axis, 1);

  // A line for each figure the table draws here, in its order, which is
  // the legend's.
  const auto drawn = quorvel::InRowOrder(quorvel::Shown::PlannerChart);
  const std::vector<LineLook> looks = LineLooks(drawn);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const LineLook& look = looks[i];
    ValueScale& scale = scales_[look.scale];
    figures_.push_back(
        Figure{AddLine(Name(LineName(*drawn[i])), look.colour, look.width, scale.axis),
               drawn[i],
               {},
               &scale,
               {}});
  }
  PowerLine = LineOf(&ResultRow::Power);
  LeyLinesLine = LineOf(&ResultRow::LeyLines);
  UniversitiesLine = LineOf(&ResultRow::Universities);
  LibrariesLine = LineOf(&ResultRow::Libraries);
  HousesLine = LineOf(&ResultRow::Houses);
  // The mark joins the chart, and with it the legend, only while it is
  // drawn (PlaceCurrentLand). Until then the view keeps it.
  CurrentLandLine = new QLineSeries(this);
  QPen dashed(platform::clWhite());
  dashed.setWidth(3);
  dashed.setStyle(Qt::DashLine);
  CurrentLandLine->setPen(dashed);
  // No axes until the first plan gives them a range: an axis of made-up
  // figures tells the player nothing.
  ShowAxes();
  PlaceCurrentLand();
}

QLineSeries* PlannerChart::LineOf(std::int32_t quorvel::ResultRow::*field) const {
  for (const Figure& figure : figures_) {
    if (figure.figure->Field == field) return figure.line;
  }
  throw std::logic_error("the planner's chart draws no line of this figure");
}

QLineSeries* PlannerChart::AddLine(const QString& name, const QColor& colour, int width,
                                   QCategoryAxis* axis) {
  auto* line = new QLineSeries;
  line->setName(name);
  QPen pen(colour);
  pen.setWidth(width);
  line->setPen(pen);
  // The point of a plan of one size, which makes no line, is drawn as a dot.
  line->setBrush(colour);
  chart()->addSeries(line);  // the chart owns the line
  line->attachAxis(AcresAxis);
  line->attachAxis(axis);
  return line;
}

void PlannerChart::StartPlan(const quorvel::LandRange& range, std::int32_t currentLand) {
  currentLand_ = currentLand;
  planFrom_ = range.From;
  planTo_ = range.To;
  planned_ = true;
  rowsExpected_ = range.Count();
  rowsAdded_ = 0;
  // The first row and every stride-th after it, and the last: at most
  // kMostPointsPerLine points in all.
  stride_ = std::max<std::int64_t>(
      1, (rowsExpected_ - 1 + kMostPointsPerLine - 2) / (kMostPointsPerLine - 1));
  RemoveLaterLines();
  for (Figure& figure : figures_) {
    figure.runs.clear();
    figure.line->clear();
  }
  startsRun_ = true;
  sinceShown_.start();
  pauseMilliseconds_ = 0;

  // The acres axis spans the plan, wherever the player's land lies.
  if (range.To > range.From) {
    SetAcresRange(*AcresAxis, range.From, range.To);
  } else {
    SetAcresRange(*AcresAxis, range.From - kSingleSizeHalfWidth, range.From + kSingleSizeHalfWidth);
  }
  // The value axes grow again with the plan's rows.
  for (ValueScale& scale : scales_) {
    scale.highest = 0;
    SetValueRange(*scale.axis, 1);
  }
  ShowAxes();
  PlaceCurrentLand();
}

void PlannerChart::ShowAxes() {
  AcresAxis->setVisible(planned_);
  // Their range comes from the rows, so they wait for the first.
  for (ValueScale& scale : scales_) scale.axis->setVisible(rowsAdded_ > 0);
}

bool PlannerChart::MarksCurrentLand() const {
  return planned_ && currentLand_ >= planFrom_ && currentLand_ <= planTo_;
}

bool PlannerChart::IsDrawn(std::int64_t rowIndex) const {
  return rowIndex % stride_ == 0 || rowIndex == rowsExpected_ - 1;
}

void PlannerChart::AddRows(const std::vector<quorvel::ResultRow>& rows) {
  if (rows.empty()) return;
  for (const quorvel::ResultRow& row : rows) {
    const bool drawn = IsDrawn(rowsAdded_++);
    // Its zeros are no figures: the lines break there, also at a land
    // between those drawn.
    if (!row.HasResult()) {
      startsRun_ = true;
      continue;
    }
    for (Figure& figure : figures_) {
      const std::int32_t value = figure.figure->NumberOf(row);
      if (drawn) {
        if (startsRun_) figure.runs.append(QList<QPointF>());
        figure.runs.back().append(QPointF(row.Acres, value));
      }
      // Also the rows between those drawn: the axes hold every row's figures.
      figure.scale->highest = std::max<std::int64_t>(figure.scale->highest, value);
    }
    if (drawn) startsRun_ = false;
  }
  if (sinceShown_.elapsed() >= pauseMilliseconds_) ShowAllRows();
}

void PlannerChart::ShowAllRows() {
  QElapsedTimer drawing;
  drawing.start();
  // The axes first, while the lines hold fewer points; then whole lists:
  // each line takes its points in one go and redraws once.
  FitValueAxes();
  for (Figure& figure : figures_) {
    if (figure.runs.isEmpty()) figure.line->clear();
    for (qsizetype run = 0; run < figure.runs.size(); ++run) {
      const QList<QPointF>& points = figure.runs[run];
      QLineSeries* line = LineOfRun(figure, run);
      if (line->count() != points.size()) line->replace(points);
      // A single point makes no line: it is shown as a dot.
      line->setPointsVisible(points.size() == 1);
    }
  }
  const qint64 cost = drawing.elapsed() + lastPaintMilliseconds_;
  pauseMilliseconds_ = std::max(kShortestPauseMilliseconds, kPausePerMillisecondDrawn * cost);
  sinceShown_.start();
}

QLineSeries* PlannerChart::LineOfRun(Figure& figure, qsizetype run) {
  if (run == 0) return figure.line;
  const auto later = static_cast<std::size_t>(run - 1);
  if (later < figure.laterLines.size()) return figure.laterLines[later];
  auto* line = new QLineSeries;
  line->setPen(figure.line->pen());
  line->setBrush(figure.line->brush());
  chart()->addSeries(line);  // the chart owns the line
  for (QAbstractAxis* axis : figure.line->attachedAxes()) line->attachAxis(axis);
  // The figure is named once, by its first line.
  for (QLegendMarker* marker : chart()->legend()->markers(line)) marker->setVisible(false);
  figure.laterLines.push_back(line);
  return line;
}

void PlannerChart::RemoveLaterLines() {
  for (Figure& figure : figures_) {
    for (QLineSeries* line : figure.laterLines) {
      chart()->removeSeries(line);
      delete line;
    }
    figure.laterLines.clear();
  }
}

void PlannerChart::paintEvent(QPaintEvent* event) {
  QElapsedTimer painting;
  painting.start();
  QChartView::paintEvent(event);
  lastPaintMilliseconds_ = painting.elapsed();
}

void PlannerChart::FitValueAxes() {
  // An axis only grows during a plan: each change of its range redraws
  // every line on it, which costs as much as the points it holds.
  bool powerChanged = false;
  for (ValueScale& scale : scales_) {
    if (static_cast<qreal>(scale.highest) <= scale.axis->max() * scale.share) continue;
    SetValueRange(*scale.axis, TopFor(scale.highest, scale.share));
    powerChanged = powerChanged || scale.axis == PowerAxis;
  }
  ShowAxes();
  if (powerChanged) PlaceCurrentLand();
}

void PlannerChart::PlaceCurrentLand() {
  // Drawn only where it falls within the plan, and named in the legend only
  // when drawn. The legend lays out the entries it shows and keeps a hidden
  // one where it last stood: the mark leaves the chart instead of hiding, so
  // that the legend lays its entries out anew each time.
  const bool marked = MarksCurrentLand();
  const bool inChart = chart()->series().contains(CurrentLandLine);
  if (!marked) {
    CurrentLandLine->clear();
    if (inChart) {
      chart()->removeSeries(CurrentLandLine);
      CurrentLandLine->setParent(this);  // the chart gives it up to no owner
    }
    return;
  }
  CurrentLandLine->setName(YourLandName(currentLand_));
  CurrentLandLine->replace(
      {QPointF(currentLand_, PowerAxis->min()), QPointF(currentLand_, PowerAxis->max())});
  if (!inChart) {
    chart()->addSeries(CurrentLandLine);
    CurrentLandLine->attachAxis(AcresAxis);
    CurrentLandLine->attachAxis(PowerAxis);
  }
}

void PlannerChart::CopyPlanOf(const PlannerChart& other) {
  currentLand_ = other.currentLand_;
  planFrom_ = other.planFrom_;
  planTo_ = other.planTo_;
  planned_ = other.planned_;
  rowsExpected_ = other.rowsExpected_;
  rowsAdded_ = other.rowsAdded_;
  startsRun_ = other.startsRun_;
  stride_ = other.stride_;
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i].runs = other.figures_[i].runs;
  for (std::size_t i = 0; i < scales_.size(); ++i) {
    scales_[i].highest = other.scales_[i].highest;
    SetValueRange(*scales_[i].axis, other.scales_[i].axis->max());
  }
  SetAcresRange(*AcresAxis, other.AcresAxis->min(), other.AcresAxis->max());
  ShowAxes();
  PlaceCurrentLand();
  ShowAllRows();
}

QImage PlannerChart::Picture(QSize size, const QString& title) const {
  PlannerChart copy;
  copy.CopyPlanOf(*this);
  copy.chart()->setTitle(title);
  copy.chart()->setTitleFont(platform::WindowFont(kCompanionTextPixels));
  copy.chart()->setTitleBrush(platform::clWhite());
  // Laid out and drawn at the size asked for, never shown on a screen.
  copy.setAttribute(Qt::WA_DontShowOnScreen);
  copy.resize(size);
  copy.show();
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(platform::clBlue());
  QPainter painter(&picture);
  copy.render(&painter);
  return picture;
}
