/*
 * Draws the frame first and the title over it, so that the title's filled background cuts the gap
 * in the frame's top line.
 */
#include "group_box.h"

#include <QFontMetrics>
#include <QPainter>

#include "system_colours.h"

namespace platform {
namespace {

constexpr int kTitleIndent = 8;
constexpr int kTitlePadding = 2;

}  // namespace

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The frame's top runs through the middle of the title's line.
  const int top = metrics.height() / 2;
  // drawRect reaches one pixel past the rectangle's size, and the highlight lies one further
  // still: at width 100 the shadow spans 0 to 98 and the highlight 1 to 99.
  const QRect frame(0, top, width() - 2, height() - top - 2);
  painter.setPen(clBtnShadow());
  painter.drawRect(frame);
  painter.setPen(clBtnHighlight());
  painter.drawRect(frame.translated(1, 1));
  if (Caption().isEmpty()) return;

  const int titleWidth = metrics.horizontalAdvance(Caption()) + 2 * kTitlePadding;
  const QRect title(kTitleIndent, 0, titleWidth, metrics.height());
  painter.fillRect(title, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine, Caption());
}

}  // namespace platform
