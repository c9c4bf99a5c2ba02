#include "chart_look.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "companion_style.h"
#include "platform/fonts.h"
#include "platform/system_colours.h"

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

QValueAxis* NewCountAxis(const QString& title) {
  auto* axis = new QValueAxis;
  StyleChartAxis(*axis, title);
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

void SetTickedRange(QValueAxis& axis, qreal min, qreal max, qreal interval) {
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(0);
  axis.setTickInterval(std::max({interval, max - min, axis.max() - axis.min()}));
  axis.setRange(min, max);
  axis.setTickInterval(interval);
}

qreal TickStep(qreal span) {
  const qreal rough = span / 4;
  const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
  qreal step = power * 5;
  for (const qreal nice : {1.0, 2.0, 2.5, 5.0}) {
    if (power * nice != std::floor(power * nice)) continue;
    if (power * nice >= rough) {
      step = power * nice;
      break;
    }
  }
  return std::max<qreal>(1, step);
}
