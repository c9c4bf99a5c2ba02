#pragma once
// Named colours of the window, and the system colours it was laid out
// against. The system colours are those of the classic Windows scheme on
// every host, so that the window's white-on-grey captions stay readable
// whatever theme the desktop uses.

#include <QColor>
#include <QPalette>

namespace platform {

inline QColor clBlack() { return QColor(0, 0, 0); }
inline QColor clWhite() { return QColor(255, 255, 255); }
inline QColor clBlue() { return QColor(0, 0, 255); }
inline QColor clYellow() { return QColor(255, 255, 0); }
inline QColor clRed() { return QColor(255, 0, 0); }
inline QColor clPurple() { return QColor(128, 0, 128); }
inline QColor clGreen() { return QColor(0, 128, 0); }
inline QColor clGray() { return QColor(128, 128, 128); }

// System colours.
inline QColor clBtnFace() { return QColor(192, 192, 192); }
inline QColor clBtnText() { return clBlack(); }
inline QColor clBtnHighlight() { return clWhite(); }
inline QColor clBtnShadow() { return clGray(); }
inline QColor clWindow() { return clWhite(); }
inline QColor clWindowText() { return clBlack(); }
inline QColor clHighlight() { return QColor(0, 0, 128); }
inline QColor clHighlightText() { return clWhite(); }

// The system colours as the application palette of every widget and dialog.
QPalette ClassicPalette();

}  // namespace platform
