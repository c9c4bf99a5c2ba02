/*
 * Keeps a percent and three colours, from which each paint event builds the whole picture anew;
 * the setters only store a value and schedule that repaint.
 */
#include "gauge.h"

#include <QPainter>
#include <algorithm>

#include "system_colours.h"

namespace platform {

TGauge::TGauge(QWidget* parent) : QWidget(parent), colours_{clBtnFace(), clWhite(), clBlack()} {}

void TGauge::SetProgress(int progress) {
  // Clamped before the comparison: 120 on a gauge already at 100 becomes 100 and repaints nothing.
  progress = std::clamp(progress, MinValue(), MaxValue());
  if (progress == progress_) return;
  progress_ = progress;
  update();
}

void TGauge::SetColor(const QColor& colour) {
  colours_.square = colour;
  update();
}

void TGauge::SetBackColor(const QColor& colour) {
  colours_.circle = colour;
  update();
}

void TGauge::SetForeColor(const QColor& colour) {
  colours_.done = colour;
  update();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, PaintPieGauge(size(), progress_, colours_, font()));
}

}  // namespace platform
