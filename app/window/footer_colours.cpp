/*
 * Turns drawn numbers into footer colours.
 */
#include "footer_colours.h"

#include <array>

#include "platform/system_colours.h"

namespace footer {

QColor NamedColour(int draw) {
  const std::array<QColor, 6> named{platform::clBlue(),  platform::clYellow(),
                                    platform::clRed(),   platform::clPurple(),
                                    platform::clGreen(), platform::clWhite()};
  // at() throws for a draw outside 0 to 5.
  return named.at(static_cast<std::size_t>(draw));
}

QColor BlendedColour(int a, int c) {
  // Adding 256 keeps green from going negative: a = 255 gives green 255 and red 0.
  return QColor((a + 1) % 256, (254 - a + 256) % 256, (a + 1 + c) % 256);
}

}  // namespace footer
