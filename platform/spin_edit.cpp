#include "spin_edit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QToolButton>
#include <algorithm>
#include <limits>

#include "beep.h"
#include "decimal_separator.h"
#include "spin_edit_number.h"
#include "system_colours.h"

namespace platform {
namespace {

constexpr int kButtonWidth = 16;

QToolButton* MakeSpinButton(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  // The arrows are glyphs of the button, not text in the field's font colour:
  // the style draws them in the window-text colour, which the window's white
  // font would make white on the button's light grey (1.4:1).
  QPalette palette;
  palette.setColor(QPalette::ButtonText, clBtnText());
  palette.setColor(QPalette::WindowText, clBtnText());
  button->setPalette(palette);
  return button;
}

bool IsEditingKey(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }

// A control-key combination is a command to the field (paste, cut, select
// all), not a typed character. Control with Alt is how some keyboards type
// characters, so that still counts as typing.
bool IsCommand(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent),
      color_(clWindow()),
      upButton_(MakeSpinButton(this, Qt::UpArrow)),
      downButton_(MakeSpinButton(this, Qt::DownArrow)) {
  setTextMargins(0, 0, kButtonWidth, 0);
  connect(upButton_, &QToolButton::clicked, this, &TSpinEdit::UpClick);
  connect(downButton_, &QToolButton::clicked, this, &TSpinEdit::DownClick);
  UpdateColours();
  SetValue(0);
}

std::int32_t TSpinEdit::Value() const { return TypedNumber().value_or(minValue_); }

std::optional<std::int32_t> TSpinEdit::TypedNumber() const {
  return ParseSpinEditNumber(text().toStdString());
}

void TSpinEdit::SetValue(std::int32_t value) { setText(QString::number(CheckValue(value))); }

void TSpinEdit::ShowValueInUse() {
  const std::int32_t inUse = CheckValue(Value());
  if (TypedNumber() != inUse) setText(QString::number(inUse));
}

std::int32_t TSpinEdit::CheckValue(std::int64_t value) const {
  if (HasLimits()) value = std::clamp<std::int64_t>(value, minValue_, maxValue_);
  // A step past the end of the 32-bit range stops at the end instead of
  // wrapping round to the other sign.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void TSpinEdit::UpClick() { Step(increment_); }

void TSpinEdit::DownClick() { Step(-static_cast<std::int64_t>(increment_)); }

void TSpinEdit::Step(std::int64_t by) {
  if (isReadOnly()) {
    Beep();
    return;
  }
  setText(QString::number(CheckValue(static_cast<std::int64_t>(Value()) + by)));
}

bool TSpinEdit::IsTypeable(const QString& text) const {
  if (text == QString::fromStdString(DecimalSeparator())) return true;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return IsEditingKey(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
  });
}

bool TSpinEdit::event(QEvent* event) {
  // With nothing selected the field has nothing of its own to copy: Ctrl+C
  // goes on to its window's shortcut (the main window copies its result).
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !hasSelectedText()) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      UpClick();
      event->accept();
      return;
    case Qt::Key_Down:
      DownClick();
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Beep();
      event->accept();
      return;
    default:
      break;
  }
  if (!IsCommand(*event) && !IsTypeable(event->text())) {
    Beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (showsValueInUseOnLeave_) ShowValueInUse();
}

void TSpinEdit::SetColor(const QColor& colour) {
  color_ = colour;
  UpdateColours();
}

QColor TSpinEdit::TextColor() const {
  // The field takes its parent's font colour, except on the system's field
  // background: there the parent's white would make the digits invisible, so
  // they take the system's field text colour.
  if (color_ == clWindow()) return clWindowText();
  return palette().color(QPalette::WindowText);
}

void TSpinEdit::UpdateColours() {
  QPalette own;
  own.setColor(QPalette::Base, color_);
  own.setColor(QPalette::Text, TextColor());
  setPalette(own);
}

void TSpinEdit::changeEvent(QEvent* event) {
  // The parent's font colour has reached this field: follow it, once.
  if (event->type() == QEvent::PaletteChange && palette().color(QPalette::Text) != TextColor()) {
    UpdateColours();
  }
  QLineEdit::changeEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceButtons();
}

void TSpinEdit::PlaceButtons() {
  const int upper = height() / 2;
  upButton_->setGeometry(width() - kButtonWidth, 0, kButtonWidth, upper);
  downButton_->setGeometry(width() - kButtonWidth, upper, kButtonWidth, height() - upper);
}

}  // namespace platform
