#include "planner_chart.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/fonts.h"
#include "platform/system_colours.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/planner_words.h"

namespace {

namespace words = quorvel::words;

QString Name(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

constexpr int kTextPixels = 13;
// The lines are redrawn at least this far apart, and at least four times
// as far apart as the last redraw took.
constexpr qint64 kShortestPauseMilliseconds = 100;
constexpr qint64 kPausePerMillisecondDrawn = 4;

// Colours that stand out on the window's blue, one per line.
QColor PowerColour() { return platform::clYellow(); }
QColor LeyLinesColour() { return QColor(144, 238, 144); }
QColor UniversitiesColour() { return QColor(0, 255, 255); }
QColor LibrariesColour() { return QColor(255, 165, 0); }
QColor HousesColour() { return QColor(255, 182, 193); }
QColor GridColour() { return QColor(255, 255, 255, 70); }

QValueAxis* MakeAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setTitleFont(platform::WindowFont(kTextPixels));
  axis->setLabelsFont(platform::WindowFont(kTextPixels));
  axis->setTitleBrush(platform::clWhite());
  axis->setLabelsColor(platform::clWhite());
  axis->setLinePenColor(platform::clWhite());
  axis->setGridLineColor(GridColour());
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

// The chart on the window's blue, its legend under it.
QChart* NewChart() {
  auto* chart = new QChart;
  chart->setBackgroundBrush(platform::clBlue());
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setFont(platform::WindowFont(kTextPixels));
  chart->legend()->setLabelColor(platform::clWhite());
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

// The share of the chart's height the lines of an axis may take: the power
// runs over the whole height, the buildings only over the lower half. Both
// grow with the land, so on two axes scaled alike the power and the houses
// would lie on top of each other.
constexpr qreal kPowerShare = 1.0;
constexpr qreal kBuildingsShare = 0.5;

// A top a little above the highest value, so that the line does not run
// along the chart's edge and keeps to its share; nice numbers then round the
// axis off.
qreal TopFor(std::int64_t highest, qreal share) {
  return std::max<qreal>(1, static_cast<qreal>(highest) * 1.05 / share);
}

// A plan of one size still gets an axis of some width, the size in its middle.
constexpr qreal kSingleSizeHalfWidth = 500;

}  // namespace

// Made with its chart: a view made without one makes a chart of its own,
// which a later setChart would release to no owner.
PlannerChart::PlannerChart(QWidget* parent) : QChartView(NewChart(), parent) {
  QChart* chart = this->chart();  // the view owns it
  setRenderHint(QPainter::Antialiasing);
  // A picture, not a control: it takes no focus, which it could not show.
  setFocusPolicy(Qt::NoFocus);
  setBackgroundBrush(platform::clBlue());

  AcresAxis = MakeAxis(Name(words::kAcres));
  PowerAxis = MakeAxis(Name(words::kPower));
  BuildingsAxis = MakeAxis(Name(words::kBuildingsAxis));
  chart->addAxis(AcresAxis, Qt::AlignBottom);
  chart->addAxis(PowerAxis, Qt::AlignLeft);
  chart->addAxis(BuildingsAxis, Qt::AlignRight);
  // One grid, the power's: a second one at other heights only confuses.
  BuildingsAxis->setGridLineVisible(false);
  // The player's land may lie at either end of the plan, right on the line
  // of an axis: those lines are faint, so that the mark stays in view.
  PowerAxis->setLinePenColor(GridColour());
  BuildingsAxis->setLinePenColor(GridColour());

  PowerLine = AddLine(Name(words::kMagesPower), PowerColour(), 3, PowerAxis);
  LeyLinesLine = AddLine(Name(words::kLeyLines), LeyLinesColour(), 2, BuildingsAxis);
  UniversitiesLine = AddLine(Name(words::kUniversities), UniversitiesColour(), 2, BuildingsAxis);
  LibrariesLine = AddLine(Name(words::kLibraries), LibrariesColour(), 2, BuildingsAxis);
  HousesLine = AddLine(Name(words::kHouses), HousesColour(), 2, BuildingsAxis);
  CurrentLandLine = AddLine(Name(words::kYourLandLine), platform::clWhite(), 3, PowerAxis);
  QPen dashed = CurrentLandLine->pen();
  dashed.setStyle(Qt::DashLine);
  CurrentLandLine->setPen(dashed);

  using quorvel::ResultRow;
  figures_ = {
      Figure{PowerLine, &ResultRow::Power, {}}, Figure{LeyLinesLine, &ResultRow::LeyLines, {}},
      Figure{UniversitiesLine, &ResultRow::Universities, {}},
      Figure{LibrariesLine, &ResultRow::Libraries, {}}, Figure{HousesLine, &ResultRow::Houses, {}}};
  // No axes until the first plan gives them a range: an axis of made-up
  // figures tells the player nothing.
  ShowAxes();
  PlaceCurrentLand();
}

QLineSeries* PlannerChart::AddLine(const QString& name, const QColor& colour, int width,
                                   QValueAxis* axis) {
  auto* line = new QLineSeries;
  line->setName(name);
  QPen pen(colour);
  pen.setWidth(width);
  line->setPen(pen);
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
  highestPower_ = 0;
  highestBuildings_ = 0;
  for (Figure& figure : figures_) {
    figure.points.clear();
    figure.line->clear();
  }
  sinceShown_.start();
  pauseMilliseconds_ = 0;

  // The acres axis spans the plan, wherever the player's land lies.
  if (range.To > range.From) {
    AcresAxis->setRange(range.From, range.To);
  } else {
    AcresAxis->setRange(range.From - kSingleSizeHalfWidth, range.From + kSingleSizeHalfWidth);
  }
  // The value axes grow again with the plan's rows.
  PowerAxis->setRange(0, 1);
  BuildingsAxis->setRange(0, 1);
  ShowAxes();
  PlaceCurrentLand();
}

void PlannerChart::ShowAxes() {
  AcresAxis->setVisible(planned_);
  // Their range comes from the rows, so they wait for the first.
  PowerAxis->setVisible(rowsAdded_ > 0);
  BuildingsAxis->setVisible(rowsAdded_ > 0);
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
    for (Figure& figure : figures_) {
      const std::int32_t value = row.*figure.value;
      if (drawn) figure.points.append(QPointF(row.Acres, value));
      // Also the rows between those drawn: the axes hold every row's figures.
      std::int64_t& highest = figure.line == PowerLine ? highestPower_ : highestBuildings_;
      highest = std::max<std::int64_t>(highest, value);
    }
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
    if (figure.line->count() != figure.points.size()) figure.line->replace(figure.points);
  }
  const qint64 cost = drawing.elapsed() + lastPaintMilliseconds_;
  pauseMilliseconds_ = std::max(kShortestPauseMilliseconds, kPausePerMillisecondDrawn * cost);
  sinceShown_.start();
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
  for (auto [axis, highest, share] :
       {std::tuple{PowerAxis, highestPower_, kPowerShare},
        std::tuple{BuildingsAxis, highestBuildings_, kBuildingsShare}}) {
    if (static_cast<qreal>(highest) <= axis->max() * share) continue;
    axis->setRange(0, TopFor(highest, share));
    axis->applyNiceNumbers();
    powerChanged = powerChanged || axis == PowerAxis;
  }
  ShowAxes();
  if (powerChanged) PlaceCurrentLand();
}

void PlannerChart::PlaceCurrentLand() {
  // Drawn only where it falls within the plan, and named in the legend only
  // when drawn.
  const bool marked = MarksCurrentLand();
  if (marked) {
    CurrentLandLine->replace(
        {QPointF(currentLand_, PowerAxis->min()), QPointF(currentLand_, PowerAxis->max())});
  } else {
    CurrentLandLine->clear();
  }
  for (QLegendMarker* marker : chart()->legend()->markers(CurrentLandLine)) {
    marker->setVisible(marked);
  }
}

void PlannerChart::CopyPlanOf(const PlannerChart& other) {
  currentLand_ = other.currentLand_;
  planFrom_ = other.planFrom_;
  planTo_ = other.planTo_;
  planned_ = other.planned_;
  rowsExpected_ = other.rowsExpected_;
  rowsAdded_ = other.rowsAdded_;
  stride_ = other.stride_;
  highestPower_ = other.highestPower_;
  highestBuildings_ = other.highestBuildings_;
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i].points = other.figures_[i].points;
  AcresAxis->setRange(other.AcresAxis->min(), other.AcresAxis->max());
  PowerAxis->setRange(other.PowerAxis->min(), other.PowerAxis->max());
  BuildingsAxis->setRange(other.BuildingsAxis->min(), other.BuildingsAxis->max());
  ShowAxes();
  PlaceCurrentLand();
  ShowAllRows();
}

QImage PlannerChart::Picture(QSize size) const {
  PlannerChart copy;
  copy.CopyPlanOf(*this);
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
