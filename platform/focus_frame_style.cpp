#include "focus_frame_style.h"

#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QStyleOption>

#include "system_colours.h"

namespace platform {
namespace {

bool IsPushButton(const QWidget* widget) { return qobject_cast<const QPushButton*>(widget); }

// Every pixel of the rectangle's outline, black and white in turn, so that
// the frame shows on any face colour and on the caption's pixels alike.
void DrawDottedFrame(QPainter& painter, const QRect& frame) {
  QPolygon black;
  QPolygon white;
  const auto plot = [&](int x, int y) { ((x + y) % 2 == 0 ? black : white) << QPoint(x, y); };
  for (int x = frame.left(); x <= frame.right(); ++x) {
    plot(x, frame.top());
    plot(x, frame.bottom());
  }
  for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
    plot(frame.left(), y);
    plot(frame.right(), y);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(clBlack(), 0));
  painter.drawPoints(black);
  painter.setPen(QPen(clWhite(), 0));
  painter.drawPoints(white);
  painter.restore();
}

}  // namespace

FocusFrameStyle::FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Over the whole button, face and caption drawn, as the system draws it.
  if (element != CE_PushButton || !IsPushButton(widget)) return;
  if (!(option->state & State_HasFocus)) return;
  const QRect frame = option->rect.adjusted(kInset, kInset, -kInset, -kInset);
  if (frame.isValid()) DrawDottedFrame(*painter, frame);
}

}  // namespace platform
