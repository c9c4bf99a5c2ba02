/*
 * Builds charts and axes in the companion windows' colours and font, and decides where a count
 * axis has its ticks. The ticks are kept in the axis itself, as categories that each end at their
 * tick's value: SetTickedRange writes them, and TickValues reads them back to tell whether they
 * changed. TickStep gives an interval fit for SetTickedRange, whole and at least 1.
 */
#include "chart_look.h"

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>

#include "companion_style.h"
#include "grouped_text.h"
#include "platform/fonts.h"
#include "platform/system_colours.h"

// The chart has no parent, so it is the caller's until a view or scene takes it.
QChart* NewCompanionChart() {
  auto* chart = new QChart;
  chart->setBackgroundBrush(platform::clBlue());
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setFont(platform::WindowFont(kCompanionTextPixels));
  chart->legend()->setLabelColor(platform::clWhite());
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

QColor ChartGridColour() { return QColor(255, 255, 255, 70); }

void StyleChartAxis(QAbstractAxis& axis, const QString& title) {
  axis.setTitleText(title);
  axis.setTitleFont(platform::WindowFont(kCompanionTextPixels));
  axis.setLabelsFont(platform::WindowFont(kCompanionTextPixels));
  axis.setTitleBrush(platform::clWhite());
  axis.setLabelsColor(platform::clWhite());
  axis.setLinePenColor(platform::clWhite());
  axis.setGridLineColor(ChartGridColour());
}

QCategoryAxis* NewCountAxis(const QString& title) {
  auto* axis = new QCategoryAxis;
  StyleChartAxis(*axis, title);
  // Each label at its value, as a value axis writes it, not between two.
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

void SetTickedRange(QCategoryAxis& axis, qreal min, qreal max, qreal interval) {
  axis.setRange(min, max);
  // The interval must be at least 1: the cast drops a fraction, and a step of 0 would never end
  // the loop.
  const auto step = static_cast<qint64>(interval);
  QList<qreal> ticks;
  QStringList labels;
  // Whole ticks below 2^53, each held exactly as a real.
  for (auto tick = static_cast<qint64>(std::ceil(min / interval)) * step;
       static_cast<qreal>(tick) <= max; tick += step) {
    ticks.append(static_cast<qreal>(tick));
    labels.append(GroupedText(tick));
  }
  // Labelled anew only when the ticks change: each change lays the axis out
  // again, and a plan widens its axes many times over the same ticks.
  if (ticks == TickValues(axis) && labels == axis.categoriesLabels() && axis.startValue() == min) {
    return;
  }
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setStartValue(min);
  for (qsizetype i = 0; i < ticks.size(); ++i) axis.append(labels[i], ticks[i]);
}

QList<qreal> TickValues(QCategoryAxis& axis) {
  QList<qreal> ticks;
  for (const QString& label : axis.categoriesLabels()) ticks.append(axis.endValue(label));
  return ticks;
}

qreal TickStep(qreal span) {
  const qreal rough = span / 4;
  const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
  // Stands when no candidate reaches the rough step: a span of 30 gives 7.5, and the step is 5.
  qreal step = power * 5;
  for (const qreal nice : {1.0, 2.0, 2.5, 5.0}) {
    // Fractional steps are passed over: a span of 10 gives 2.5 exactly, but the step becomes 5.
    if (power * nice != std::floor(power * nice)) continue;
    if (power * nice >= rough) {
      step = power * nice;
      break;
    }
  }
  return std::max<qreal>(1, step);
}
