#pragma once
// A spin edit: a whole number shown as decimal text, with up and down buttons.
// What it guarantees is only this: typing lets through digits, signs, the
// decimal separator and editing keys (anything else, and Enter, beeps); the
// buttons and the arrow keys step the value; the limits apply when a value
// is set and when the focus leaves, never while the text is being typed; the
// value reads the text as it stands; read-only, it takes no typing and its
// buttons and arrow keys only beep. When the focus leaves, the field shows
// the value it reads as (a text that is no whole number reads as the lower
// limit), so that what the player sees is what a run computes with; a field
// whose owner checks what was typed instead keeps it as typed. Ctrl+C copies
// the text selected; with none, the window's own copy takes it.

#include <QColor>
#include <QLineEdit>
#include <cstdint>

class QToolButton;

namespace platform {

class TSpinEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  // The text as a whole number, limits not applied; a text that is not a
  // whole number reads as the lower limit.
  std::int32_t Value() const;
  // The text as typed, if it is a whole number: nothing otherwise.
  std::optional<std::int32_t> TypedNumber() const;
  // Shows the value, moved to the nearer limit if it lies outside them.
  void SetValue(std::int32_t value);

  // Replaces a text that does not show the value in use (no whole number,
  // or one beyond the limits) with that value: what a read gives, moved
  // into the limits. A text that shows it already is left as typed.
  void ShowValueInUse();

  // Whether leaving the field shows the value in use (the default). Off, the
  // text stays as typed, for an owner that tells the player what is wrong
  // with it rather than quietly putting something else in its place.
  bool ShowsValueInUseOnLeave() const { return showsValueInUseOnLeave_; }
  void SetShowsValueInUseOnLeave(bool shows) { showsValueInUseOnLeave_ = shows; }

  // Limits of 0 and 0 mean no limits. Setting a limit does not touch the text.
  std::int32_t MinValue() const { return minValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMinValue(std::int32_t value) { minValue_ = value; }
  void SetMaxValue(std::int32_t value) { maxValue_ = value; }

  std::int32_t Increment() const { return increment_; }
  void SetIncrement(std::int32_t increment) { increment_ = increment; }

  // The background of the field.
  QColor Color() const { return color_; }
  void SetColor(const QColor& colour);

  // What a click on a spin button or an arrow key does.
  void UpClick();
  void DownClick();

  QToolButton* UpButton() const { return upButton_; }
  QToolButton* DownButton() const { return downButton_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool HasLimits() const { return minValue_ != 0 || maxValue_ != 0; }
  std::int32_t CheckValue(std::int64_t value) const;
  void Step(std::int64_t by);
  bool IsTypeable(const QString& text) const;
  QColor TextColor() const;
  void UpdateColours();
  void PlaceButtons();

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
  std::int32_t increment_ = 1;
  bool showsValueInUseOnLeave_ = true;
  QColor color_;
  QToolButton* upButton_;
  QToolButton* downButton_;
};

}  // namespace platform
