#include "window_icon.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "platform/system_colours.h"

namespace {

constexpr int kSide = 32;

// A wizard's hat with a star over it, on the window's blue.
void DrawHat(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(platform::clPurple());
  painter.drawPolygon(QPolygon({QPoint(16, 4), QPoint(25, 25), QPoint(7, 25)}));
  painter.setBrush(platform::clYellow());
  painter.drawRect(4, 25, 24, 3);
  painter.drawRect(11, 19, 10, 2);
}

void DrawStar(QPainter& painter) {
  painter.setPen(platform::clWhite());
  painter.drawLine(25, 3, 25, 9);
  painter.drawLine(22, 6, 28, 6);
  painter.drawPoint(23, 4);
  painter.drawPoint(27, 4);
  painter.drawPoint(23, 8);
  painter.drawPoint(27, 8);
  painter.setPen(platform::clYellow());
  painter.drawPoint(6, 8);
  painter.drawPoint(9, 13);
}

}  // namespace

QIcon QuorvelIcon() {
  // Drawn without smoothing so that it keeps to the sixteen colours.
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  picture.fill(platform::clBlue());
  QPainter painter(&picture);
  DrawHat(painter);
  DrawStar(painter);
  painter.end();
  return QIcon(QPixmap::fromImage(picture));
}
