#include "focus_frame_style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QStyleOption>

#include "system_colours.h"

namespace platform {
namespace {

bool IsPushButton(const QWidget* widget) { return qobject_cast<const QPushButton*>(widget); }

bool IsCheckOrRadio(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) && !IsPushButton(widget);
}

// A table's cells are drawn on its viewport.
bool IsItemView(const QWidget* widget) {
  return widget != nullptr && (qobject_cast<const QAbstractItemView*>(widget) ||
                               qobject_cast<const QAbstractItemView*>(widget->parentWidget()));
}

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

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  // Asked for only where the control has the focus: round a check box's or
  // a radio button's caption, and round a table's cell, whose mark is two
  // frames deep so that black and white lie side by side all round it, on a
  // white cell as on a selected one.
  if (element == PE_FrameFocusRect && option->rect.isValid()) {
    if (IsCheckOrRadio(widget)) {
      DrawDottedFrame(*painter, option->rect);
      return;
    }
    if (IsItemView(widget)) {
      DrawDottedFrame(*painter, option->rect);
      const QRect inner = option->rect.adjusted(1, 1, -1, -1);
      if (inner.isValid()) DrawDottedFrame(*painter, inner);
      return;
    }
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace platform
