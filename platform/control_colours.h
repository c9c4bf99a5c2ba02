#pragma once
// A control's font colour and background colour. A control that takes its
// parent's font takes its text colour from the parent too, so setting the
// font colour of a window or a group recolours every such control inside it.

#include <QColor>

class QWidget;

namespace platform {

// The text colour of the control and of every control inside it that has no
// font colour of its own.
void SetFontColor(QWidget* control, const QColor& colour);
QColor FontColor(const QWidget* control);

// Fills the control's background with the colour (its children that take
// their parent's colour show it through).
void SetColor(QWidget* control, const QColor& colour);

// The face of a button: what its caption is written on.
void SetFaceColor(QWidget* control, const QColor& colour);

}  // namespace platform
