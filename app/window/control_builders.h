#pragma once
// Places one control of the window's layout on its parent: its position, size
// and text as given, everything else as the control kind has it by default.

#include <QColor>
#include <QString>
#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class TLabel;
class TSpinEdit;
}  // namespace platform

namespace layout {

// The face that the window's white text is written on, on its buttons and
// its lower panels: dark grey. On the system's light grey face white reads
// at about 1.8:1 (a button's caption at 1.3:1, paler than a disabled one);
// on dark grey at about 10:1, and the face stands out from the window's blue
// by its hue.
QColor DarkFace();

// Labels size themselves to their text; notes use the small type.
platform::TLabel* PlaceLabel(QWidget* parent, int left, int top, const QString& caption);
platform::TLabel* PlaceNote(QWidget* parent, int left, int top, const QString& caption);

QPushButton* PlaceButton(QWidget* parent, int left, int top, int width, const QString& caption);

// Check boxes and radio buttons are all 17 pixels high.
QCheckBox* PlaceCheckBox(QWidget* parent, int left, int top, int width, const QString& caption,
                         bool checked);
QRadioButton* PlaceRadioButton(QWidget* parent, int left, int top, int width,
                               const QString& caption);

// Limits of 0 and 0 mean none.
platform::TSpinEdit* PlaceSpinEdit(QWidget* parent, int left, int top, int width,
                                   std::int32_t minValue, std::int32_t maxValue,
                                   std::int32_t value);

}  // namespace layout
