#include "comparison_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/companion/chart_look.h"
#include "app/companion/companion_style.h"
#include "app/companion/vocabulary_text.h"
#include "formats/comparison_cells.h"
#include "formats/comparison_rows.h"
#include "platform/fonts.h"
#include "platform/system_colours.h"
#include "vocabulary/comparison_words.h"

namespace {

namespace words = quorvel::words;

// The bars end a little short of the chart's sides.
constexpr qreal kRangeMargin = 0.05;
// Between a label and the bars' axis, and the chart's other margins.
constexpr int kLabelGap = 8;
constexpr int kChartMargin = 4;
// A label no larger than its bar's room, and no smaller than this.
constexpr int kSmallestLabelPixels = 8;

// What a bar is called: as the table's first column names the row, and a
// row without a mix says so, since its bar at 0 would pass for no change.
QString BarLabel(const quorvel::ComparisonRow& row, const quorvel::GubSettings& own) {
  QString label =
      QString::fromStdString(quorvel::ComparisonCells(row, own, ".").at(quorvel::kVariantColumn));
  if (!row.Found()) label += QStringLiteral(" ( ") + VocabularyText(words::kNoMix) + " )";
  return label;
}

QBarSet* NewBarSet(std::string_view name, const QColor& colour) {
  auto* set = new QBarSet(VocabularyText(name));
  set->setColor(colour);
  set->setBorderColor(colour);
  set->setLabelColor(platform::clWhite());
  return set;
}

}  // namespace

// At least 3:1 against the window's blue, as bars need to be seen: green
// 6.3:1, orange 4.4:1; also told apart by their side of 0.
QColor GainBarColour() { return QColor(0, 255, 0); }
QColor LossBarColour() { return QColor(255, 165, 0); }

// Made with its chart: a view made without one makes a chart of its own,
// which a later setChart would release to no owner.
ComparisonChart::ComparisonChart(QWidget* parent) : QChartView(NewCompanionChart(), parent) {
  QChart* chart = this->chart();  // the view owns it
  setRenderHint(QPainter::Antialiasing);
  // A picture, not a control: it takes no focus, which it could not show.
  setFocusPolicy(Qt::NoFocus);
  setBackgroundBrush(platform::clBlue());

  // The legend beside the bars, where it takes none of the height they
  // need.
  chart->legend()->setAlignment(Qt::AlignRight);

  Bars = new QHorizontalStackedBarSeries;
  Bars->setBarWidth(0.7);
  Gains = NewBarSet(words::kGain, GainBarColour());
  Losses = NewBarSet(words::kLoss, LossBarColour());
  Bars->append(Gains);  // the series owns its sets
  Bars->append(Losses);
  chart->addSeries(Bars);  // the chart owns the series

  VariantsAxis = new QBarCategoryAxis;
  StyleChartAxis(*VariantsAxis, QString());
  ChangeAxis = NewCountAxis(VocabularyText(words::kPowerChangeHeading));
  chart->addAxis(VariantsAxis, Qt::AlignLeft);
  chart->addAxis(ChangeAxis, Qt::AlignBottom);
  Bars->attachAxis(VariantsAxis);
  Bars->attachAxis(ChangeAxis);
  // The grid of the changes only: it shows where 0 is.
  VariantsAxis->setGridLineVisible(false);
  // The bars' names are drawn beside them by the chart itself (PlaceLabels):
  // Qt Charts draws a category's label only where the category has room for
  // the label with a margin above and below it, about 25 pixels at the
  // window's text size, and a comparison of every variant on a window of
  // an ordinary height gives each bar less.
  VariantsAxis->setLabelsVisible(false);
  connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
  // No axes until the first comparison gives them rows.
  VariantsAxis->setVisible(false);
  ChangeAxis->setVisible(false);
}

void ComparisonChart::ShowRows(const std::vector<const quorvel::ComparisonRow*>& lines,
                               const quorvel::GubSettings& own) {
  // The categories count from the bottom: the table's first line goes last,
  // so that it stands at the top as in the table.
  QStringList labels;
  QList<qreal> gains;
  QList<qreal> losses;
  qreal lowest = 0;
  qreal highest = 0;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const quorvel::ComparisonRow& row = **line;
    const qreal change = row.PowerChange ? static_cast<qreal>(*row.PowerChange) : 0;
    labels.append(BarLabel(row, own));
    gains.append(std::max<qreal>(change, 0));
    losses.append(std::min<qreal>(change, 0));
    lowest = std::min(lowest, change);
    highest = std::max(highest, change);
  }
  VariantsAxis->setCategories(labels);
  MakeLabels(lines, own);
  Gains->remove(0, Gains->count());
  Gains->append(gains);
  Losses->remove(0, Losses->count());
  Losses->append(losses);
  // Both sides of 0 in view whatever the changes, 0 itself among the ticks.
  const qreal span = std::max<qreal>(highest - lowest, 1);
  const qreal margin = span * kRangeMargin;
  SetTickedRange(*ChangeAxis, lowest < 0 ? lowest - margin : -margin,
                 highest > 0 ? highest + margin : margin, TickStep(span));
  VariantsAxis->setVisible(!lines.empty());
  ChangeAxis->setVisible(!lines.empty());
}

void ComparisonChart::MakeLabels(const std::vector<const quorvel::ComparisonRow*>& lines,
                                 const quorvel::GubSettings& own) {
  for (QGraphicsSimpleTextItem* label : labels_) delete label;
  labels_.clear();
  qreal widest = 0;
  for (const quorvel::ComparisonRow* row : lines) {
    auto* label = new QGraphicsSimpleTextItem(BarLabel(*row, own), chart());  // the chart owns it
    QFont font = platform::WindowFont(kCompanionTextPixels);
    font.setBold(row->IsOwn());  // as the table marks the player's own row
    label->setFont(font);
    label->setBrush(platform::clWhite());
    label->setZValue(1);
    widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(label->text()));
    labels_.push_back(label);
  }
  // Room for the names left of the axis.
  chart()->setMargins(QMargins(static_cast<int>(std::ceil(widest)) + kLabelGap + kChartMargin,
                               kChartMargin, kChartMargin, kChartMargin));
  PlaceLabels();
}

void ComparisonChart::PlaceLabels() {
  if (labels_.empty()) return;
  const QRectF plot = chart()->plotArea();
  const qreal room = plot.height() / static_cast<qreal>(labels_.size());
  // The window's text size where every name fits its bar's room, smaller in
  // a window too low for it.
  for (int pixels = kCompanionTextPixels; pixels >= kSmallestLabelPixels; --pixels) {
    qreal tallest = 0;
    for (QGraphicsSimpleTextItem* label : labels_) {
      QFont font = label->font();
      font.setPixelSize(pixels);
      label->setFont(font);
      tallest = std::max(tallest, label->boundingRect().height());
    }
    if (tallest <= room) break;
  }
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    QGraphicsSimpleTextItem& label = *labels_[i];
    // Right-aligned against the axis, in the middle of its bar's room, the
    // first line of the table at the top.
    const QRectF box = label.boundingRect();
    const qreal middle = plot.top() + room * (static_cast<qreal>(i) + 0.5);
    label.setPos(plot.left() - kLabelGap - box.width(), middle - box.height() / 2);
  }
}

QStringList ComparisonChart::Labels() const {
  QStringList fromTheTop;
  for (const QGraphicsSimpleTextItem* label : labels_) fromTheTop.append(label->text());
  return fromTheTop;
}

std::vector<qreal> ComparisonChart::Changes() const {
  std::vector<qreal> fromTheTop;
  for (int i = Gains->count() - 1; i >= 0; --i) fromTheTop.push_back(Gains->at(i) + Losses->at(i));
  return fromTheTop;
}
