/*
 * Builds single controls for a window laid out by coordinates: each builder creates one on the
 * given parent, places it relative to that parent's top left corner and returns a plain pointer.
 * The parent deletes the control, so callers only borrow it. Callers choose the widths, while
 * heights come from the constants below, except for labels.
 */
#include "control_builders.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/control_colours.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/spin_edit.h"

namespace layout {
namespace {

constexpr int kNotePixels = 11;
constexpr int kButtonHeight = 25;
constexpr int kBoxHeight = 17;
constexpr int kSpinEditHeight = 28;

}  // namespace

QColor DarkFace() { return QColor(64, 64, 64); }

platform::TLabel* PlaceLabel(QWidget* parent, int left, int top, const QString& caption) {
  auto* label = new platform::TLabel(parent);
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

platform::TLabel* PlaceNote(QWidget* parent, int left, int top, const QString& caption) {
  // Goes through PlaceLabel, so a change to labels there reaches the notes too.
  platform::TLabel* label = PlaceLabel(parent, left, top, caption);
  label->setFont(platform::WindowFont(kNotePixels));
  return label;
}

QPushButton* PlaceButton(QWidget* parent, int left, int top, int width, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, kButtonHeight);
  platform::SetFaceColor(button, DarkFace());
  return button;
}

QCheckBox* PlaceCheckBox(QWidget* parent, int left, int top, int width, const QString& caption,
                         bool checked) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(left, top, width, kBoxHeight);
  // Ticked before the caller has the pointer to connect to, so the starting state triggers none of
  // its handlers.
  box->setChecked(checked);
  return box;
}

QRadioButton* PlaceRadioButton(QWidget* parent, int left, int top, int width,
                               const QString& caption) {
  auto* button = new QRadioButton(caption, parent);
  button->setGeometry(left, top, width, kBoxHeight);
  // Returned unchecked; Qt makes radio buttons under one parent exclusive, so separate choices
  // need separate parents.
  return button;
}

platform::TSpinEdit* PlaceSpinEdit(QWidget* parent, int left, int top, int width,
                                   std::int32_t minValue, std::int32_t maxValue,
                                   std::int32_t value) {
  auto* field = new platform::TSpinEdit(parent);
  field->setGeometry(left, top, width, kSpinEditHeight);
  // The limits go in before the value, so that it meets its own range, not the control's initial
  // one.
  field->SetMinValue(minValue);
  field->SetMaxValue(maxValue);
  field->SetValue(value);
  return field;
}

}  // namespace layout
