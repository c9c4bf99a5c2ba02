#pragma once
// Where a window beside the main window opens: at a size that fits the
// screen it opens on, frame included, and beside the main window where the
// screen has room for it there, so that the main window's settings stay in
// view. The rules are plain geometry; OpenBesideOwner applies them.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The wanted size, made smaller where the screen's available area (less the
// frame the window manager adds) has no room for it.
QSize FittedToScreen(QSize wanted, QSize frame, const QRect& available);

// Where a window of the given outer size goes beside the owner's outer
// rectangle: to its right, else to its left, each only where it fits the
// available area, the tops aligned as far as the area allows. Nothing where
// neither side has room: the window then opens where the system puts it.
std::optional<QPoint> PlaceBeside(const QRect& ownerFrame, QSize windowFrame,
                                  const QRect& available);

// Sizes a window that has not been shown yet to `wanted`, fitted to its
// owner's screen, and moves it beside its owner where there is room. Its
// frame is taken to be as large as its owner's, which the same window
// manager decorates.
void OpenBesideOwner(QWidget& window, const QWidget& owner, QSize wanted);

// Only the size, fitted to the owner's screen.
void FitToOwnersScreen(QWidget& window, const QWidget& owner, QSize wanted);
