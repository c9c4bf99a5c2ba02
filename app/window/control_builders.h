#pragma once
// Places one control of the window's layout on its parent: its position, size
// and text as given, everything else as the control kind has it by default.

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
