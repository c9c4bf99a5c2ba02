#pragma once
// The colours the makers' name in the footer takes.

#include <QColor>

namespace footer {

// The six named colours by the number drawn below 6: blue, yellow, red,
// purple, green, white.
QColor NamedColour(int draw);

// A blend from a draw a below 256 and a draw c below 255: red and green sum
// to 255, blue is red plus c, all modulo 256.
QColor BlendedColour(int a, int c);

}  // namespace footer
