/*
 * Draws the bevel's light edges, then its dark ones, then the caption centred over the whole
 * panel.
 */
#include "panel.h"

#include <QPainter>

#include "control_colours.h"
#include "system_colours.h"

namespace platform {

TPanel::TPanel(QWidget* parent) : CaptionedWidget(parent) { SetColor(this, clBtnFace()); }

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(clBtnHighlight());
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  // Drawn second, so the top right and bottom left corner pixels, which both pairs of lines cover,
  // end up dark.
  painter.setPen(clBtnShadow());
  painter.drawLine(right, 0, right, bottom);
  painter.drawLine(0, bottom, right, bottom);
  if (!Caption().isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, Caption());
  }
}

}  // namespace platform
