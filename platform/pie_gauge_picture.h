#pragma once
// The picture of a pie gauge at a whole percent: the square in its colour, a
// circle filling it, the done share as a slice clockwise from twelve o'clock,
// and the percent in the centre, its glyphs inverting what lies beneath them.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

namespace platform {

struct PieGaugeColours {
  QColor square;  // the control's own colour, round the circle
  QColor circle;  // inside the circle, the share not yet done
  QColor done;    // the slice, and the circle's outline
};

// percent is 0 to 100.
QImage PaintPieGauge(QSize size, int percent, const PieGaugeColours& colours, const QFont& font);

}  // namespace platform
