#pragma once
// The style of every control: the base style, except for how the keyboard
// focus shows. The push button with the focus shows a dotted frame inside
// its face, alternately black and white, which stands out on any face
// whatever the window's colours; check boxes and radio buttons show the
// same frame around their caption, and a table its focused cell. The base
// style's own focus mark is a faint tint of the highlight colour, drawn only
// after Tab: on the window's blue, dark blue on blue, and on a table's white
// cell a tint that can hardly be seen.

#include <QProxyStyle>

namespace platform {

class FocusFrameStyle : public QProxyStyle {
 public:
  // Takes ownership of the base style.
  explicit FocusFrameStyle(QStyle* base);

  // How far the frame lies inside the button's edge, in pixels.
  static constexpr int kInset = 4;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace platform
