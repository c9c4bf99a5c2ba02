/*
 * Resizes the label from its font's metrics whenever the caption or the font changes, and paints
 * the caption with its baseline one ascent below the top.
 */
#include "label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "control_colours.h"

namespace platform {

TLabel::TLabel(QWidget* parent) : QWidget(parent) {}

void TLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  resize(sizeHint());
  // A caption of the same size makes resize do nothing, so the repaint is asked for here.
  update();
}

void TLabel::SetFontColor(const QColor& colour) {
  if (FontColor(this) == colour) return;
  platform::SetFontColor(this, colour);
}

QSize TLabel::sizeHint() const {
  // The advance, not the ink: trailing blanks belong to the text's width.
  const QFontMetricsF metrics(font());
  // Rounded up: a text 40.2 pixels wide gets 41, so its end is not cut off.
  return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(caption_))),
               static_cast<int>(std::ceil(metrics.height())));
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const QFontMetricsF metrics(font());
  painter.drawText(QPointF(0, metrics.ascent()), caption_);
}

void TLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) resize(sizeHint());
  QWidget::changeEvent(event);
}

}  // namespace platform
