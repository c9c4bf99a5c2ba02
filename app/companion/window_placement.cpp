#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Between the two windows, so that their frames do not touch.
constexpr int kGap = 8;

// The frame the window manager adds around the owner's client area.
QSize FrameOf(const QWidget& owner) { return owner.frameGeometry().size() - owner.size(); }

QRect AvailableAreaOf(const QWidget& owner) {
  const QScreen* screen = owner.screen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

QSize FittedToScreen(QSize wanted, QSize frame, const QRect& available) {
  if (available.isEmpty()) return wanted;
  return wanted.boundedTo(available.size() - frame);
}

std::optional<QPoint> PlaceBeside(const QRect& ownerFrame, QSize windowFrame,
                                  const QRect& available) {
  if (windowFrame.height() > available.height()) return std::nullopt;
  // The tops aligned, or the window moved up just enough to keep its
  // bottom on the screen.
  const int top =
      std::clamp(ownerFrame.top(), available.top(), available.bottom() + 1 - windowFrame.height());
  const int right = ownerFrame.right() + 1 + kGap;
  if (right + windowFrame.width() - 1 <= available.right()) return QPoint(right, top);
  const int left = ownerFrame.left() - kGap - windowFrame.width();
  if (left >= available.left()) return QPoint(left, top);
  return std::nullopt;
}

void OpenBesideOwner(QWidget& window, const QWidget& owner, QSize wanted) {
  FitToOwnersScreen(window, owner, wanted);
  const std::optional<QPoint> place =
      PlaceBeside(owner.frameGeometry(), window.size() + FrameOf(owner), AvailableAreaOf(owner));
  if (place) window.move(*place);
}

void FitToOwnersScreen(QWidget& window, const QWidget& owner, QSize wanted) {
  window.resize(FittedToScreen(wanted, FrameOf(owner), AvailableAreaOf(owner)));
}
