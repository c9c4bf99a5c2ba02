#pragma once
// The style of every control: the base style, except that the push button
// with the keyboard focus shows a dotted frame inside its face, alternately
// black and white, which stands out on the grey face whatever the window's
// colours. The base style's own focus mark is a faint tint of the highlight
// colour, drawn only after Tab, and can hardly be seen on the classic palette.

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
};

}  // namespace platform
